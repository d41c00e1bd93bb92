// The browser build in a real browser: Debian's Chromium, headless, driven over the DevTools protocol.
// The page is served from build/web/page (BC_WEB_PAGE) on a loopback port; the game is read through
// the state query the page exposes (the JSON of --dump) and driven with touch, mouse and keys.
// Screenshots go to BC_WEB_SHOTS (default build/web/screenshots).
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { launch } from "./chromium.mjs";
import { Link, startPageServer } from "./link.mjs";

const root = path.resolve(import.meta.dirname, "../..");
const pageFolder = path.resolve(process.env.BC_WEB_PAGE || path.join(root, "build/web/page"));
const shots = process.env.BC_WEB_SHOTS || path.join(root, "build/web/screenshots");
const design = { width: 960, height: 640 };
// A phone held sideways: not the design's shape, so the exact fit stretches each axis differently.
const viewport = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

function findNode(node, name) {
  if (!node) return null;
  if (node.name === name && node.visible) return node;
  for (const child of node.children) {
    const found = findNode(child, name);
    if (found) return found;
  }
  return null;
}

// The page and its game, read through the state query (the JSON of --dump).
function gameOn(page, viewport) {
  const game = {
    state: () => page.evaluate(() => window.brightChores.state()),
    waitFor: (check, arg, timeout = 30_000) => page.waitForFunction(check, { timeout, polling: 100 }, arg),
    waitForScreen: (screen, timeout) => game.waitFor((s) => window.brightChores.state()?.screen === s, screen, timeout),
    waitForTime: (t) => game.waitFor((t) => window.brightChores.state()?.time >= t, t),
    waitForNode: (name) =>
      game.waitFor((name) => {
        const find = (n) => n && ((n.name === name && n.visible) || n.children.some(find));
        return find(window.brightChores.state()?.nodes);
      }, name),
    // The page point (CSS pixels, from the top left) at the centre of a node's design-space box.
    nodePoint: async (name) => {
      const node = findNode((await game.state()).nodes, name);
      assert.ok(node, `no visible node ${name}`);
      const [x, y] = [(node.box[0] + node.box[2]) / 2, (node.box[1] + node.box[3]) / 2];
      return { x: (x * viewport.width) / design.width, y: ((design.height - y) * viewport.height) / design.height };
    },
    shot: (name) => page.screenshot({ path: path.join(shots, `${name}.png`) }),
  };
  return game;
}

before(() => {
  assert.ok(fs.existsSync(path.join(pageFolder, "brightchores.wasm")), `no web build in ${pageFolder}`);
  fs.mkdirSync(shots, { recursive: true });
});

describe("the web build in headless Chromium", { timeout: 240_000 }, () => {
  let pageServer, link, chrome, page, url;
  let state, waitFor, waitForScreen, waitForTime, waitForNode, nodePoint, shot;
  const pageErrors = [];
  const figures = {};

  before(async () => {
    pageServer = await startPageServer(pageFolder);
    link = new Link();
    link.pagePort = pageServer.port;
    await link.listen();
    url = `${link.origin}/index.html?promo=${link.origin}/promo`;
    chrome = await launch();
    page = await chrome.browser.newPage();
    await page.setViewport(viewport);
    page.on("pageerror", (error) => pageErrors.push(error.message));
    ({ state, waitFor, waitForScreen, waitForTime, waitForNode, nodePoint, shot } = gameOn(page, viewport));
  });

  after(async () => {
    await chrome?.close();
    link?.close();
    pageServer?.stop();
    if (Object.keys(figures).length) console.log("web figures:", JSON.stringify(figures));
  });

  it("loads the page and reaches the title", async () => {
    const started = Date.now();
    await page.goto(url);
    await waitForScreen("MainMenu", 60_000);
    figures.msToTitle = Date.now() - started;
    figures.pageBytes = ["index.html", "brightchores.js", "brightchores.wasm", "brightchores.data"]
      .reduce((sum, name) => sum + fs.statSync(path.join(pageFolder, name)).size, 0);
    // The canvas fills the page at the screen's density.
    const canvas = await page.evaluate(() => {
      const c = document.getElementById("canvas");
      return { width: c.width, height: c.height, loading: getComputedStyle(document.getElementById("loading")).display };
    });
    assert.deepEqual(canvas, { width: viewport.width * 2, height: viewport.height * 2, loading: "none" });
    await waitForTime(7.3);  // the title's buttons have come in
    figures.titleFrame = await page.evaluate(() => window.brightChores.frameStats());
    await shot("title");
  });

  it("starts the music with the first click, turns the sound off with the mouse, opens the exit popup with Escape", async () => {
    const sound = await nodePoint("soundButton");
    await page.mouse.click(sound.x, sound.y);
    await waitFor(() => window.brightChores.state().store.soundState === false);
    // The first gesture resumes Web Audio; the title's track plays on, muted by the button.
    await waitFor(() => window.brightChores.audio()?.playing === true);
    const audio = await page.evaluate(() => window.brightChores.audio());
    assert.equal(audio.state, "running");
    assert.match(audio.music, /\/bg\.mp3$/);
    await page.keyboard.press("Escape");
    await waitFor(() => window.brightChores.state().store.exitVisible === true);
    await shot("exit-popup");
    await page.keyboard.press("Escape");  // the back key again closes it
    await waitFor(() => window.brightChores.state().store.exitVisible === false);
  });

  it("follows the first finger only, as on the desktop, then taps play by touch", async () => {
    const play = await nodePoint("playBtn");
    const grass = { x: viewport.width * 0.05, y: viewport.height * 0.95 };
    // Two fingers with their own ids: while one rests on the grass the title ignores a tap on play
    // by another, exactly as the desktop build does with the same two fingers.
    const cdp = await page.createCDPSession();
    const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
    await touch("touchStart", [{ ...grass, id: 1 }]);
    await touch("touchStart", [{ ...grass, id: 1 }, { ...play, id: 2 }]);
    await touch("touchEnd", [{ ...play, id: 2 }]);  // CDP lists the fingers that lift
    await touch("touchEnd", [{ ...grass, id: 1 }]);
    const held = (await state()).time;
    await waitForTime(held + 1);
    assert.equal((await state()).screen, "MainMenu");

    await page.touchscreen.tap(play.x, play.y);
    await waitForScreen("GamePlaySceneSelection", 10_000);
    await waitForTime((await state()).time + 1.5);  // past the fade
    await shot("selection");
  });

  it("has fetched the promotion feeds and downloaded their pictures", async () => {
    await waitFor(() => window.brightChores.state().store.downloadmoreapps === true);
    const store = (await state()).store;
    assert.equal(store.downloadBigBanner, true);
    assert.equal(store.downloadCompletemoregameName0, true);
    const picture = store["ImagePathmoregameName0.jpg"];
    assert.ok(await page.evaluate((file) => FS.analyzePath(file).exists, picture), `${picture} was not written`);
  });

  it("closes the banner and taps a board into an activity", async () => {
    await waitForNode("cross");
    const cross = await nodePoint("cross");
    await page.touchscreen.tap(cross.x, cross.y);
    await waitFor(() => !JSON.stringify(window.brightChores.state().nodes).includes('"name":"cross","type"'), null, 5000)
      .catch(() => {});  // the banner may already have gone by itself
    const entered = (await state()).time;
    await waitForTime(entered + 2.5);  // the boards answer after the next banner poll
    const board = await nodePoint("boards0");
    await page.touchscreen.tap(board.x, board.y);
    await waitForScreen("GamePlaySceneRoomCleaning", 10_000);
    await waitForTime((await state()).time + 3);
    figures.activityFrame = await page.evaluate(() => window.brightChores.frameStats());
    await shot("activity-room");
  });

  it("keeps the store across a reload", async () => {
    await page.reload();
    await waitForScreen("MainMenu", 60_000);
    const after = await state();
    assert.equal(after.store.soundState, false, "the sound stays off after a reload");
    // Files beside the store (the downloaded pictures, the photo) are kept the same way.
    const picture = after.store["ImagePathmoregameName0.jpg"];
    assert.ok(await page.evaluate((file) => FS.analyzePath(file).exists, picture), `${picture} did not survive`);
    await waitForTime(7.3);
    await shot("title-after-reload");
  });

  it("raised no error in the page", () => {
    assert.deepEqual(pageErrors, []);
  });
});

// A parent's phone on mobile data, with no promotion server: the first visit over a slow link, the
// next ones with no network, held upright and sideways, and the game's end.
describe("the page on a phone, without a promotion server", { timeout: 240_000 }, () => {
  const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  const upright = { ...phone, width: 390, height: 844 };
  // 9 Mbit/s with 60 ms before each answer.
  const mobileData = { bytesPerSecond: 9e6 / 8, latencyMs: 60 };
  const budgetBytes = 2_000_000;
  let pageServer, link, chrome, page, game;
  const logged = [];  // console warnings and errors, and page errors, over the whole run
  const figures = {};

  const cachedBuilds = () => page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith("brightchores-")));
  const cachedFiles = () => page.evaluate(async () => {
    const names = await caches.keys();
    return names.length === 1 ? (await (await caches.open(names[0])).keys()).length : 0;
  });
  const gameClockRuns = async (seconds) => {
    const before = (await game.state()).time;
    await new Promise((r) => setTimeout(r, seconds * 1000));
    return (await game.state()).time > before;
  };
  const shown = (id) => page.evaluate((id) => getComputedStyle(document.getElementById(id)).display !== "none", id);

  before(async () => {
    pageServer = await startPageServer(pageFolder);
    link = new Link();
    link.pagePort = pageServer.port;
    await link.listen();
    chrome = await launch();
    page = await chrome.browser.newPage();
    await page.setViewport(phone);
    page.on("console", (message) => {
      if (message.type() === "warn" || message.type() === "warning" || message.type() === "error")
        logged.push(`${message.type()}: ${message.text()}`);
    });
    page.on("pageerror", (error) => logged.push(`page error: ${error.message}`));
    game = gameOn(page, phone);
  });

  after(async () => {
    await chrome?.close();
    link?.close();
    pageServer?.stop();
    console.log("web phone figures:", JSON.stringify(figures));
  });

  it("first visit on mobile data: at most 2.0 MB over the wire, the worker's cache filled", async () => {
    Object.assign(link, mobileData);
    const started = Date.now();
    await page.goto(`${link.origin}/index.html`);
    await game.waitForScreen("MainMenu", 60_000);
    figures.msToTitle = Date.now() - started;
    figures.msToGameStart = await page.evaluate(() => window.brightChores.startedAtMs);
    // Whatever the worker fetches for its cache on this visit counts too.
    await game.waitFor(async () => (await navigator.serviceWorker.ready) && navigator.serviceWorker.controller, null);
    await game.waitFor(async (count) => {
      const names = await caches.keys();
      return names.length === 1 && (await (await caches.open(names[0])).keys()).length === count;
    }, 7);
    await new Promise((r) => setTimeout(r, 500));  // anything else the browser asks for meanwhile
    figures.bytesOverTheWire = link.bytesSent;
    figures.answers = link.answered.map(([file, status]) => `${file} ${status}`);
    Object.assign(link, { bytesPerSecond: 0, latencyMs: 0 });
    // (The time to the title is a figure here; first-visit-bench.mjs measures it against its goal.)
    assert.ok(figures.bytesOverTheWire <= budgetBytes, `${figures.bytesOverTheWire} bytes over the wire`);
    assert.equal(await cachedFiles(), 7);
  });

  it("a second visit with no network at all reaches the title", async () => {
    link.goDown();
    const started = Date.now();
    await page.reload();
    await game.waitForScreen("MainMenu", 30_000);
    figures.msToTitleOffline = Date.now() - started;
    await game.waitForTime(7.3);
    await game.shot("phone-title-offline");
    link.down = false;
  });

  it("held upright shows the turn picture and pauses the game; sideways again it resumes where it was", async () => {
    assert.equal(await shown("turn"), false);
    await page.setViewport(upright);
    await game.waitFor(() => getComputedStyle(document.getElementById("turn")).display !== "none", null, 5000);
    await new Promise((r) => setTimeout(r, 300));  // the pause arrives with the next frame
    const screen = (await game.state()).screen;
    assert.equal(await gameClockRuns(1), false, "the game clock stands still upright");
    await game.shot("phone-upright");
    await page.setViewport(phone);
    await game.waitFor(() => getComputedStyle(document.getElementById("turn")).display === "none", null, 5000);
    assert.equal(await gameClockRuns(1), true, "the game clock runs again sideways");
    assert.equal((await game.state()).screen, screen);
    await game.shot("phone-sideways");
  });

  it("the exit popup's yes stops all sound and the frame loop; the end picture's button plays again", async () => {
    // A first touch makes the sound start (and asks for the whole screen, which may be refused).
    await page.touchscreen.tap(phone.width * 0.05, phone.height * 0.95);
    await game.waitFor(() => window.brightChores.audio()?.playing === true);
    await page.keyboard.press("Escape");
    await game.waitFor(() => window.brightChores.state().store.exitVisible === true);
    await game.waitForTime((await game.state()).time + 1);  // the popup has come in
    const yes = await game.nodePoint("yes");
    await page.touchscreen.tap(yes.x, yes.y);
    await game.waitFor(() => window.brightChores.ended === true, null, 10_000);
    const audio = await page.evaluate(() => window.brightChores.audio());
    assert.deepEqual({ state: audio.state, playing: audio.playing }, { state: "closed", playing: false });
    assert.equal(await gameClockRuns(0.5), false, "no frame runs after the end");
    assert.equal(await shown("ended"), true);
    await game.shot("phone-ended");
    const button = await page.evaluate(() => {
      const box = document.querySelector("#ended button").getBoundingClientRect();
      return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    });
    await Promise.all([page.waitForNavigation(), page.touchscreen.tap(button.x, button.y)]);
    await game.waitFor(() => window.brightChores.state()?.screen === "Splash", null, 30_000);
    await game.waitForScreen("MainMenu", 30_000);
  });

  it("a new build replaces the cached one", async () => {
    const [old] = await cachedBuilds();
    // The same page with a changed index.html, finished as a build would be.
    const next = fs.mkdtempSync(path.join(os.tmpdir(), "bc-next-build-"));
    try {
      fs.cpSync(pageFolder, next, { recursive: true });
      const index = path.join(next, "index.html");
      fs.writeFileSync(index, fs.readFileSync(index, "utf8").replace("<head>", '<head>\n<meta name="build" content="next">'));
      execFileSync("python3", [path.join(root, "web/finish_page.py"), next, path.join(root, "web/sw.js")]);
      const nextServer = await startPageServer(next);
      link.pagePort = nextServer.port;
      try {
        await page.reload();  // still the cached build; the browser finds the new worker meanwhile
        await game.waitFor(async (old) => {
          const names = (await caches.keys()).filter((n) => n.startsWith("brightchores-"));
          return names.length === 1 && names[0] !== old;
        }, old, 30_000);
        assert.equal(await cachedFiles(), 7);
        await page.reload();
        await game.waitForScreen("MainMenu", 30_000);
        assert.equal(await page.evaluate(() => document.querySelector('meta[name="build"]')?.content), "next");
      } finally {
        link.pagePort = pageServer.port;
        nextServer.stop();
      }
    } finally {
      fs.rmSync(next, { recursive: true, force: true });
    }
  });

  it("logged no warning or error in the whole run", () => {
    assert.deepEqual(logged, []);
  });
});
