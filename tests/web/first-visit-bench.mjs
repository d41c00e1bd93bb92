// First visit on a phone's mobile data: the time from the address to the title and the bytes over the
// wire (headers, and whatever the service worker fetches for its cache, included), against the goal
// of 7 s and 2.0 MB. Each run is a fresh browser profile: a first visit every time.
//
//   node first-visit-bench.mjs [PAGE_FOLDER] [--runs N] [--plain]
//
// PAGE_FOLDER defaults to build/web/page. --plain serves the folder as a plain static server would
// (no gzipped copies), for comparing with a page built before they existed.
import { spawn } from "node:child_process";
import path from "node:path";
import { launch } from "./chromium.mjs";
import { Link, startPageServer } from "./link.mjs";

const args = process.argv.slice(2);
const option = (name) => args.includes(name);
const runsAt = args.indexOf("--runs");
const runs = runsAt >= 0 ? Number(args[runsAt + 1]) : 3;
const folder = path.resolve(args.find((a, i) => !a.startsWith("--") && args[i - 1] !== "--runs")
  || path.join(import.meta.dirname, "../../build/web/page"));
const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const mobileData = { bytesPerSecond: 9e6 / 8, latencyMs: 60 };
const goal = { msToTitle: 7000, bytes: 2_000_000 };

// Python's own static server, on a port it is given (it prints nothing useful to read one back).
async function startPlainServer() {
  const port = 20000 + Math.floor(Math.random() * 20000);
  const child = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", folder],
                      { stdio: "ignore" });
  await new Promise((r) => setTimeout(r, 1000));
  return { port, stop: () => child.kill() };
}

async function firstVisit() {
  const server = option("--plain") ? await startPlainServer() : await startPageServer(folder);
  const link = new Link();
  link.pagePort = server.port;
  await link.listen();
  Object.assign(link, mobileData);
  const chrome = await launch();
  try {
    const page = await chrome.browser.newPage();
    await page.setViewport(phone);
    const started = Date.now();
    await page.goto(`${link.origin}/index.html`);
    await page.waitForFunction(() => window.brightChores.state()?.screen === "MainMenu", { timeout: 120_000, polling: 50 });
    const msToTitle = Date.now() - started;
    // The worker fills its cache once the game has started; give it (and the browser) time to.
    await new Promise((r) => setTimeout(r, 3000));
    return { msToTitle, bytes: link.bytesSent, requests: link.answered.length };
  } finally {
    await chrome.close();
    link.close();
    server.stop();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const results = [];
for (let i = 0; i < runs; ++i) {
  const result = await firstVisit();
  results.push(result);
  console.log(`run ${i + 1}: ${result.msToTitle} ms to the title, ${result.bytes} bytes in ${result.requests} answers`);
}
const ms = median(results.map((r) => r.msToTitle)), bytes = median(results.map((r) => r.bytes));
console.log(`median: ${ms} ms to the title (goal ${goal.msToTitle}), ${bytes} bytes (goal ${goal.bytes})`);
