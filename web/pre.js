// Runs before the game starts: the browser's database is mounted at /data and read back in before
// main, so the store and the photo of an earlier visit are there when the game first looks; the
// page's query string becomes the command line (?seed=3&log gives --seed 3 --log).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("bc-data");
  FS.syncfs(true, function (error) {
    if (error) console.warn("store: nothing read back from the browser: " + error);
    removeRunDependency("bc-data");
  });
});

// The page's own settings, each a query parameter with the command-line option it stands for and
// its value when the page names none. The promotion server is one of them: a page with no promo=URL
// has no server, so it asks for no feed and shows the built-in pictures (the build's compiled-in
// address is for the desktop).
var bcPageSettings = {
  promo: { option: "--promo-server", fallback: "" },
  // parental-gate=off lets links out without the grown-ups' question; on unless the page says so.
  "parental-gate": { option: "--parental-gate", fallback: "on" },
};

function bcCommandLine(search) {
  var args = [], given = {};
  new URLSearchParams(search).forEach(function (value, key) {
    var setting = bcPageSettings[key];
    var option = setting ? setting.option : "--" + key;
    given[option] = true;
    args.push(option);
    // A setting always takes a value (even an empty one); a bare ?log is a flag.
    if (value || setting) args.push(value);
  });
  Object.keys(bcPageSettings).forEach(function (key) {
    var setting = bcPageSettings[key];
    if (!given[setting.option]) args.push(setting.option, setting.fallback);
  });
  return args;
}

if (typeof location !== "undefined" && !Module.arguments) Module.arguments = bcCommandLine(location.search);

// Upright: the viewport is taller than wide, the shape the page asks to turn (the same test as the
// stylesheet's turn picture, so the picture and the pause always agree).
Module.bcUpright = function () {
  return typeof matchMedia === "function" && matchMedia("(orientation: portrait)").matches;
};
