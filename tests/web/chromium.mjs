// Debian's Chromium, headless, with its own fresh profile (so its own service worker and caches);
// BC_CHROMIUM names another binary.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "bc-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.BC_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}
