// What the browser tests and the benchmark share: the server of the built page,
// headless Chromium from the machine, and ways to wait on the page's own state.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before } from "node:test";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
export const site = process.env.QUILLAMO_WEB_SITE || path.join(root, "build-web/site");
// Where the screenshots and the benchmark's figures go: beside the site.
export const output = path.dirname(site);

// Chromium on PATH, or the one a setting names (users' browsers live elsewhere too).
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      const candidate = path.join(dir, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error("No Chromium found on PATH: install Debian's chromium (scripts/web/install-deps.sh test) or set CHROMIUM");
}

// The page served as `make serve-web` serves it (isolated), or without the headers.
export async function serve({ isolated = true } = {}) {
  if (!existsSync(path.join(site, "quillamo.wasm"))) {
    throw new Error(`No browser build in ${site}: run make web first`);
  }
  const args = [path.join(root, "scripts/web/serve.py"), "--port", "0", "--dir", site];
  if (!isolated) args.push("--no-isolation");
  const server = spawn("python3", args, { stdio: ["ignore", "pipe", "inherit"] });
  const address = await new Promise((resolve, reject) => {
    let seen = "";
    server.stdout.on("data", (chunk) => {
      seen += chunk;
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(seen);
      if (found) resolve(found[0]);
    });
    server.on("exit", (code) => reject(new Error(`The page's server ended at once (exit ${code})`)));
  });
  return { address, stop: () => server.kill() };
}

// `language` ("ja") is the browser's own, for its pages and their workers alike.
export async function launch({ language } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), "quillamo-chromium-"));
  const args = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    `--user-data-dir=${profile}`,
    // A hidden or unfocused headless page must not be slowed: frames are counted.
    "--disable-background-timer-throttling",
    "--disable-renderer-backgrounding",
  ];
  if (language) args.push(`--lang=${language}`, `--accept-lang=${language}`);
  // Chromium refuses to start as root with its sandbox on; users are not root.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    args,
    env: language ? { ...process.env, LANGUAGE: language, LANG: `${language}.UTF-8` } : process.env,
    protocolTimeout: 180000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const desktop = { width: 1280, height: 900, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

// Waits for the page's state (window.quillamoPage.state) to be one of `states`.
export async function waitForState(page, states, timeout = 90000) {
  try {
    await page.waitForFunction((wanted) => wanted.includes(window.quillamoPage?.state), { timeout, polling: 100 }, states);
  } catch (error) {
    const seen = await page.evaluate(() => JSON.stringify(window.quillamoPage ?? null)).catch(() => "?");
    throw new Error(`The page never reached ${states.join(" or ")} in ${timeout / 1000} s; it says ${seen.slice(0, 400)}`);
  }
}

// Lets the game run `count` more frames (an unchanged frame is run, not presented).
export async function frames(page, count, timeout = 60000) {
  const start = await page.evaluate(() => window.quillamoPage.ran);
  try {
    await page.waitForFunction((until) => window.quillamoPage.ran >= until, { timeout, polling: 50 }, start + count);
  } catch (error) {
    const now = await page.evaluate(() => window.quillamoPage.ran).catch(() => "?");
    throw new Error(`Waited for ${count} frames; only ${now - start} came in ${timeout / 1000} s`);
  }
}

// For the tests of one file: one browser, and the page served as make serve-web
// serves it, started before the first test and ended after the last.
export function servedToBrowser(browserOptions = {}) {
  const held = {};
  before(async () => {
    held.server = await serve();
    held.browser = await launch(browserOptions);
  });
  after(async () => {
    await held.browser?.close();
    held.server?.stop();
  });
  return held;
}
