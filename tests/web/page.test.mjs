// The browser build in a real browser: Debian's Chromium, headless, driven over the DevTools protocol.
// The page is served from build/web/page (BC_WEB_PAGE) on a loopback port; the game is read through
// the state query the page exposes (the JSON of --dump) and driven with touch, mouse and keys.
// Screenshots go to BC_WEB_SHOTS (default build/web/screenshots).
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const root = path.resolve(import.meta.dirname, "../..");
const pageFolder = path.resolve(process.env.BC_WEB_PAGE || path.join(root, "build/web/page"));
const shots = process.env.BC_WEB_SHOTS || path.join(root, "build/web/screenshots");
const chromium = process.env.BC_CHROMIUM || "/usr/bin/chromium";
const design = { width: 960, height: 640 };
// A phone held sideways: not the design's shape, so the exact fit stretches each axis differently.
const viewport = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };

// The page, and below /promo/ the fixture promotion site (its feeds name pictures on the same
// server, @SERVER@ in them standing for the site's address): one origin, so fetch needs no CORS.
const promoSite = path.join(root, "tests/data/promotion/site");

function serve(folder) {
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
    let base = folder;
    if (name.startsWith("promo/")) {
      base = promoSite;
      name = name.slice("promo/".length);
    }
    const file = path.join(base, path.normalize(name));
    if (!file.startsWith(base + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    let body = fs.readFileSync(file);
    if (file.endsWith(".xml"))
      body = Buffer.from(body.toString().replaceAll("@SERVER@", `http://127.0.0.1:${server.address().port}/promo`));
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    response.end(body);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function findNode(node, name) {
  if (!node) return null;
  if (node.name === name && node.visible) return node;
  for (const child of node.children) {
    const found = findNode(child, name);
    if (found) return found;
  }
  return null;
}

// The page point (CSS pixels, from the top left) at the centre of a design-space box.
function pagePoint(box) {
  const x = (box[0] + box[2]) / 2, y = (box[1] + box[3]) / 2;
  return { x: (x * viewport.width) / design.width, y: ((design.height - y) * viewport.height) / design.height };
}

describe("the web build in headless Chromium", { timeout: 240_000 }, () => {
  let server, browser, page, profile, url;
  const pageErrors = [];
  const figures = {};

  const state = () => page.evaluate(() => window.brightChores.state());
  const waitFor = (check, arg, timeout = 30_000) =>
    page.waitForFunction(check, { timeout, polling: 100 }, arg);
  const waitForScreen = (screen, timeout) =>
    waitFor((s) => window.brightChores.state()?.screen === s, screen, timeout);
  const waitForTime = (t) => waitFor((t) => window.brightChores.state()?.time >= t, t);
  const waitForNode = (name) =>
    waitFor((name) => {
      const find = (n) => n && ((n.name === name && n.visible) || n.children.some(find));
      return find(window.brightChores.state()?.nodes);
    }, name);
  const nodePoint = async (name) => {
    const node = findNode((await state()).nodes, name);
    assert.ok(node, `no visible node ${name}`);
    return pagePoint(node.box);
  };
  const shot = (name) => page.screenshot({ path: path.join(shots, `${name}.png`) });

  before(async () => {
    assert.ok(fs.existsSync(path.join(pageFolder, "brightchores.wasm")), `no web build in ${pageFolder}`);
    fs.mkdirSync(shots, { recursive: true });
    server = await serve(pageFolder);
    const origin = `http://127.0.0.1:${server.address().port}`;
    url = `${origin}/index.html?promo-server=${origin}/promo`;
    profile = fs.mkdtempSync(path.join(os.tmpdir(), "bc-chromium-"));
    browser = await puppeteer.launch({
      executablePath: chromium,
      headless: true,
      userDataDir: profile,
      args: ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
    });
    page = await browser.newPage();
    await page.setViewport(viewport);
    page.on("pageerror", (error) => pageErrors.push(error.message));
  });

  after(async () => {
    await browser?.close();
    server?.close();
    if (profile) fs.rmSync(profile, { recursive: true, force: true });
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
