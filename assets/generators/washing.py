"""Scene files of the laundry yard ("Washingcloth.csb", its backdrop and its panels)."""

from activity_scenes import main_file, outdoor_backdrop


def washing_backdrop():
    return outdoor_backdrop("activities/washing/yard.png", (690, 565),
                            clouds=[(560, 140, 0.8), (500, 640, 0.6)],
                            birds=[(585, 0.7), (535, 0.55)],
                            butterflies=[(470, 110, 0.5), (760, 150, 0.45)])


def generate():
    return {
        "scenes/Washingcloth.csb": main_file("backBg", "washingclothbbackBg.csb"),
        "scenes/washingclothbbackBg.csb": washing_backdrop(),
    }
