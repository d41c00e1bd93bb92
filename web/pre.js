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
if (typeof location !== "undefined" && !Module.arguments) {
  Module.arguments = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    Module.arguments.push("--" + key);
    if (value) Module.arguments.push(value);
  });
}
