// Playing the game in the page as a player does: touches and keys at places given in
// the game's design coordinates (1080 x 1920, origin bottom left, as the headless
// scripts give them), and waits on the screen the game shows.
import { mkdirSync } from "node:fs";
import path from "node:path";
import { frames, output } from "./browser.mjs";
import { canvasPicture } from "./pictures.mjs";

export const shots = path.join(output, "test-shots");

// Where a design point lies on the page, in CSS pixels: the canvas is 9:16, as the
// design is, so the design fills it.
export async function at(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + (x / 1080) * box.width, y: box.top + (1 - y / 1920) * box.height };
}

// A finger's path through design points, as the browser's touch events: down at the
// first, moved through the others a frame apart, up at the last.
export async function swipe(page, points) {
  const session = await page.createCDPSession();
  const placed = [];
  for (const [x, y] of points) placed.push(await at(page, x, y));
  const touch = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: touch(placed[0]) });
  await frames(page, 2);
  for (const p of placed.slice(1)) {
    await session.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: touch(p) });
    await frames(page, 1);
  }
  await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await session.detach();
  await frames(page, 2);
}

export async function tap(page, x, y) {
  await swipe(page, [[x, y]]);
}

export async function click(page, x, y) {
  const p = await at(page, x, y);
  await page.mouse.click(p.x, p.y);
  await frames(page, 2);
}

export async function key(page, name, settle = 6) {
  await page.keyboard.press(name);
  await frames(page, settle);
}

// Waits until the game shows the screen of class `name` ("HomeScene").
export async function screen(page, name, timeout = 90000) {
  try {
    await page.waitForFunction((wanted) => window.quillamoPage.screen === wanted, { timeout, polling: 50 }, name);
  } catch (error) {
    const seen = await page.evaluate(() => window.quillamoPage.screen).catch(() => "?");
    throw new Error(`Waited ${timeout / 1000} s for the screen ${name}; the game shows ${seen}`);
  }
}

// A screenshot of the page to look at, and the canvas's own pixels to compare.
export async function shot(page, folder, name) {
  mkdirSync(path.join(shots, folder), { recursive: true });
  const file = path.join(shots, folder, `${name}.png`);
  await page.screenshot({ path: file });
  return canvasPicture(page);
}

// The colour of the canvas at a design point, as [r, g, b].
export async function colour(page, x, y) {
  return page.evaluate(
    (fx, fy) => {
      const canvas = document.getElementById("canvas");
      const pixel = canvas.getContext("2d").getImageData(Math.floor(fx * canvas.width), Math.floor(fy * canvas.height), 1, 1).data;
      return [pixel[0], pixel[1], pixel[2]];
    },
    x / 1080,
    1 - y / 1920,
  );
}

// The house interstitial's card is blue where the home screen is cream.
async function interstitialShows(page) {
  const [r, g, b] = await colour(page, 540, 1204);
  return b > r + 60 && b > 150;
}

// Home opens with an interstitial once it is in: waits a while for it and closes it
// by its own button, the one way a player does ("Close", or Escape for keys).
export async function closeInterstitial(page, close, waitFrames = 240) {
  for (let waited = 0; waited < waitFrames; waited += 10) {
    if (await interstitialShows(page)) {
      await close();
      for (let gone = 0; gone < 600 && (await interstitialShows(page)); gone += 10) await frames(page, 10);
      if (await interstitialShows(page)) throw new Error("The interstitial did not close");
      await frames(page, 30);
      return true;
    }
    await frames(page, 10);
  }
  return false;
}
