// The page around the game: what it says when the game cannot run; a second tab of
// the same site, which must leave the first tab's records alone; and what a browser
// does instead of a desktop's window: pages in a new tab, its own fullscreen, and an
// end that offers to play again. The screenshots stay in build-web/test-shots/page/.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { desktop, frames, launch, phone, serve, waitForState } from "./browser.mjs";
import { at, click, closeInterstitial, screen, shot } from "./game.mjs";

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

// The page's message, once the cover it stands on has faded in (if it does).
async function visibleMessage(page) {
  const cover = () => getComputedStyle(document.getElementById("cover")).opacity === "1";
  await page.waitForFunction(cover, { timeout: 10000 }).catch(() => {});
  return page.evaluate(() => {
    const message = document.getElementById("message");
    const box = message.getBoundingClientRect();
    const cover = getComputedStyle(document.getElementById("cover"));
    return {
      shown: !message.hidden && box.width > 0 && box.height > 0 && cover.opacity === "1",
      text: message.innerText,
    };
  });
}

test("served without cross-origin isolation, the page says why the game cannot start", { timeout: 120000 }, async () => {
  const server = await serve({ isolated: false });
  try {
    const page = await browser.newPage();
    await page.emulate({ viewport: phone, userAgent: await browser.userAgent() });
    await page.goto(server.address);
    await waitForState(page, ["unsupported", "running", "failed"]);
    assert.equal(await page.evaluate(() => window.quillamoPage.state), "unsupported");
    const message = await visibleMessage(page);
    await shot(page, "page", "1-not-isolated");
    assert.ok(message.shown, "the message is not on the page");
    assert.match(message.text, /cross-origin isolated/i);
    assert.equal(await page.evaluate(() => window.quillamoPage.presented), 0, "a frame was drawn anyway");
    await page.close();
  } finally {
    server.stop();
  }
});

test("a second tab says the game is open in another, and starts by itself once that one is closed", { timeout: 240000 }, async () => {
  const server = await serve();
  try {
    const first = await browser.newPage();
    await first.emulate({ viewport: desktop, userAgent: await browser.userAgent() });
    await first.goto(server.address);
    await waitForState(first, ["running"]);
    await frames(first, 30);

    const second = await browser.newPage();
    await second.emulate({ viewport: desktop, userAgent: await browser.userAgent() });
    await second.goto(server.address);
    await waitForState(second, ["other-tab", "running"]);
    assert.equal(await second.evaluate(() => window.quillamoPage.state), "other-tab");
    const message = await visibleMessage(second);
    await shot(second, "page", "2-second-tab");
    assert.ok(message.shown, "the second tab shows no message");
    assert.match(message.text, /another tab/i);
    assert.equal(await second.evaluate(() => typeof window.Module), "undefined", "the second tab loaded the game");

    await first.close();
    await waitForState(second, ["running"]);
    await frames(second, 10);
    await shot(second, "page", "3-second-tab-alone");
    await second.close();
  } finally {
    server.stop();
  }
});

test("sound after the first click, Alt+Enter is the browser's fullscreen, pages open in a new tab, Quit offers to play again", { timeout: 240000 }, async () => {
  const server = await serve();
  try {
    const page = await browser.newPage();
    await page.emulate({ viewport: desktop, userAgent: await browser.userAgent() });
    await page.goto(server.address);
    await waitForState(page, ["running"]);
    await frames(page, 30);
    // Browsers hold sound back until the player's first gesture (this headless one
    // does not, so its context is held back here as theirs is): the first click
    // lets it play.
    await page.evaluate(() => window.Module.SDL2.audioContext.suspend());
    assert.equal(await page.evaluate(() => window.Module.SDL2.audioContext.state), "suspended");
    await click(page, 540, 672); // START
    await page.waitForFunction(() => window.Module.SDL2.audioContext.state === "running", { timeout: 30000 });
    await screen(page, "HomeScene");
    await closeInterstitial(page, () => click(page, 540, 458));

    const altEnter = async () => {
      await page.keyboard.down("Alt");
      await page.keyboard.press("Enter");
      await page.keyboard.up("Alt");
    };
    await altEnter();
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement, { timeout: 30000 });
    await frames(page, 30);
    await shot(page, "page", "4-fullscreen");
    await altEnter();
    await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 30000 });
    await frames(page, 30);
    // Had the game seen the keys, Enter would have pressed home's focused button.
    assert.equal(await page.evaluate(() => window.quillamoPage.screen), "HomeScene", "Alt+Enter also reached the game");

    // The information dialog's privacy page.
    await click(page, 540, 661);
    await frames(page, 40);
    await shot(page, "page", "5-information");
    const opened = browser.waitForTarget((target) => target.url().endsWith("/assets/pages/privacy.en.html"), { timeout: 30000 });
    await click(page, 540, 1404);
    const tab = await (await opened).page();
    await tab.waitForFunction(() => document.readyState === "complete" && document.body.innerText.length > 100, { timeout: 30000 });
    await tab.close();
    await click(page, 772, 378); // OK, right of About
    await frames(page, 40);

    // Quit, yes: the game ends and the page offers to start it again.
    await click(page, 936, 180);
    await frames(page, 40);
    // Yes ends the game on its next frame: no frames to wait for after this click.
    const yes = await at(page, 759, 816);
    await page.mouse.click(yes.x, yes.y);
    await waitForState(page, ["ended"]);
    const message = await visibleMessage(page);
    await shot(page, "page", "6-ended");
    assert.ok(message.shown, "the end shows no message");
    await page.click("#message-button");
    await waitForState(page, ["running"]);
    await frames(page, 10);
    await page.close();
  } finally {
    server.stop();
  }
});
