"""Scene files of the garden ("GardenCleaning.csb", its backdrop and its panels)."""

from activity_scenes import main_file, outdoor_backdrop


def garden_backdrop():
    return outdoor_backdrop("activities/garden/garden.png", (500, 570),
                            clouds=[(560, 300, 0.8), (520, 760, 0.6)],
                            birds=[(590, 0.7), (540, 0.55)],
                            butterflies=[(330, 160, 0.5), (560, 120, 0.45)])


def generate():
    return {
        "scenes/GardenCleaning.csb": main_file("BackBg", "GardenCleaningBackBg.csb"),
        "scenes/GardenCleaningBackBg.csb": garden_backdrop(),
    }
