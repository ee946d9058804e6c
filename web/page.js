// The page around the game: it checks that the browser can run it, takes the one lock
// on the records a tab may hold, shows the download's progress, keeps the records in
// IndexedDB and says plainly what went wrong when the game cannot run.
"use strict";

(function () {
  const ja = (navigator.language || "").toLowerCase().startsWith("ja");
  const say = {
    loading: ja ? "読み込み中…" : "Loading…",
    starting: ja ? "起動中…" : "Starting…",
    cannotTitle: ja ? "このブラウザでは遊べません" : "This browser cannot run Quillamo",
    needsIsolation: ja
      ? "ゲームはスレッドを使います。このページはクロスオリジン分離（Cross-Origin-Opener-Policy: same-origin と Cross-Origin-Embedder-Policy: require-corp）で配信される必要があります。"
      : "The game runs on threads: this page must be served cross-origin isolated (Cross-Origin-Opener-Policy: same-origin and Cross-Origin-Embedder-Policy: require-corp).",
    needsWasm: ja ? "WebAssembly に対応したブラウザが必要です。" : "It needs a browser with WebAssembly.",
    needsStorage: ja ? "記録を保存する IndexedDB が使えません。" : "IndexedDB, where the records are kept, is not available.",
    otherTabTitle: ja ? "別のタブで起動中です" : "Quillamo is open in another tab",
    otherTab: ja
      ? "記録を守るため、ゲームは一度に一つのタブでだけ動きます。もう一つのタブを閉じると、ここで始まります。"
      : "To keep the records safe, the game runs in one tab at a time. Close the other tab and it starts here.",
    reload: ja ? "読み込み直す" : "Reload",
    failedTitle: ja ? "ゲームが止まりました" : "The game stopped",
    failed: ja ? "読み込み直すと、保存された所から続けられます。" : "Reload the page to go on from what was saved.",
    endedTitle: ja ? "遊んでくれてありがとう" : "Thanks for playing",
    ended: ja ? "記録は保存されています。" : "Your records are kept.",
    playAgain: ja ? "もう一度遊ぶ" : "Play again",
  };
  document.documentElement.lang = ja ? "ja" : "en";
  document.getElementById("logo").src = ja ? "title-ja.webp" : "title-en.webp";

  const cover = document.getElementById("cover");
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const barFill = document.getElementById("bar-fill");
  const loadingText = document.getElementById("loading-text");

  // What the tests and the benchmark read: the page's state, the frames the game ran
  // (every one, on its clock) and those presented (only frames where something
  // changed reach the canvas), and the frame's own work as the game measured it.
  const stats = (window.quillamoPage = {
    state: "checking",
    message: "",
    firstFrameAt: 0,
    ran: 0,
    ranAt: [],
    presented: 0,
    presentedAt: [],
    work: [],
    screen: "",
    recordSyncs: 0,
    recordSyncError: "",
  });

  function show(title, text, button, action) {
    stats.message = title + " " + text;
    loading.hidden = true;
    cover.classList.remove("gone");
    document.getElementById("message").hidden = false;
    document.getElementById("message-title").textContent = title;
    document.getElementById("message-text").textContent = text;
    const pressed = document.getElementById("message-button");
    pressed.hidden = !button;
    if (button) {
      pressed.textContent = button;
      pressed.onclick = action;
    }
  }
  const reload = () => location.reload();

  function missingNeed() {
    if (typeof WebAssembly !== "object") return say.needsWasm;
    if (!window.crossOriginIsolated || typeof SharedArrayBuffer !== "function") return say.needsIsolation;
    if (!window.indexedDB) return say.needsStorage;
    return "";
  }

  // The game's frames reach the canvas as whole pictures: counting them counts what
  // the player sees, and the first one lifts the cover.
  function watchFrames() {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function () {
      put.apply(this, arguments);
      if (this.canvas !== canvas) return;
      const now = performance.now();
      if (stats.presented++ === 0) {
        stats.firstFrameAt = now;
        stats.state = "running";
        cover.classList.add("gone");
      }
      if (stats.presentedAt.length >= 4000) stats.presentedAt.splice(0, 2000);
      stats.presentedAt.push(now);
    };
  }

  // A tap is the game's alone: without this the browser would also send the mouse
  // events and a click it makes of every touch (the game's loop runs on a worker
  // and cannot cancel them itself), scroll, or zoom.
  function keepTouchesForTheGame() {
    for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"]) {
      canvas.addEventListener(type, (event) => event.preventDefault(), { passive: false });
    }
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
    canvas.addEventListener("pointerdown", () => canvas.focus({ preventScroll: true }));
  }

  // The window's fullscreen is the browser's: F11 and Alt+Enter, which switch a desktop
  // window, ask the browser for it here, within the key's own event as browsers want.
  // The game never sees these keys (nor their release), as the desktop's never does.
  function fullscreenByKeys() {
    const swallowed = new Set();
    window.addEventListener(
      "keydown",
      (event) => {
        if (!(event.key === "F11" || (event.key === "Enter" && event.altKey))) return;
        event.preventDefault();
        event.stopImmediatePropagation();
        swallowed.add(event.code);
        if (event.repeat) return;
        if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
        else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(() => {});
      },
      true,
    );
    window.addEventListener(
      "keyup",
      (event) => {
        if (!swallowed.delete(event.code)) return;
        event.preventDefault();
        event.stopImmediatePropagation();
      },
      true,
    );
  }

  // The records live in memory until copied out to IndexedDB: after every save the
  // game makes (the game asks), and when the page is hidden or left. One copy at a
  // time; writes that arrive meanwhile get one more.
  function keepRecords(Module) {
    let copying = false;
    let again = false;
    Module.quillamoSyncRecords = function () {
      if (copying) {
        again = true;
        return;
      }
      copying = true;
      FS.syncfs(false, (error) => {
        copying = false;
        stats.recordSyncs++;
        stats.recordSyncError = error ? String(error) : "";
        if (error) console.error("Cannot keep the records in IndexedDB:", error);
        if (again) {
          again = false;
          Module.quillamoSyncRecords();
        }
      });
    };
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") Module.quillamoSyncRecords();
    });
    window.addEventListener("pagehide", () => Module.quillamoSyncRecords());
  }

  function start() {
    stats.state = "loading";
    loading.hidden = false;
    loadingText.textContent = say.loading;
    watchFrames();
    keepTouchesForTheGame();
    fullscreenByKeys();
    const Module = (window.Module = {
      canvas: canvas,
      preRun: [
        function () {
          // Read the records back before main() runs.
          FS.mkdir("/records");
          FS.mount(IDBFS, {}, "/records");
          Module.addRunDependency("records");
          FS.syncfs(true, (error) => {
            if (error) console.error("Cannot read the records from IndexedDB:", error);
            Module.removeRunDependency("records");
          });
        },
      ],
      setStatus: function (text) {
        const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
        if (progress) {
          const part = Number(progress[1]) / Math.max(1, Number(progress[2]));
          barFill.style.width = (100 * part).toFixed(1) + "%";
          loadingText.textContent = say.loading + " " + Math.round(100 * part) + "%";
        } else if (!text) {
          barFill.style.width = "100%";
          loadingText.textContent = say.starting;
        }
      },
      onAbort: function (what) {
        stats.state = "failed";
        show(say.failedTitle, say.failed + (what ? " (" + what + ")" : ""), say.reload, reload);
      },
      // The game ended itself (its quit question): the records are copied out first.
      onExit: function () {
        stats.state = "ended";
        Module.quillamoSyncRecords();
        show(say.endedTitle, say.ended, say.playAgain, reload);
      },
      // The class of the screen showing, as the compiler spells it ("9HomeScene").
      quillamoScreen: function (name) {
        stats.screen = name.replace(/^\d+/, "");
      },
      quillamoFrameDone: function (ms) {
        if (stats.work.length >= 4000) stats.work.splice(0, 2000);
        stats.work.push(ms);
        stats.ran++;
        if (stats.ranAt.length >= 4000) stats.ranAt.splice(0, 2000);
        stats.ranAt.push(performance.now());
      },
    });
    keepRecords(Module);
    const script = document.createElement("script");
    script.src = "quillamo.js";
    script.onerror = () => {
      stats.state = "failed";
      show(say.failedTitle, "quillamo.js", say.reload, reload);
    };
    document.body.appendChild(script);
  }

  const missing = missingNeed();
  if (missing) {
    stats.state = "unsupported";
    show(say.cannotTitle, missing);
    return;
  }
  if (!navigator.locks) {
    start();
    return;
  }
  // Two tabs of one site share one IndexedDB, as two windows would share one data
  // folder: only the tab holding the lock runs the game, until it closes.
  // The tab that waits starts by itself once the other closes.
  const run = () => {
    start();
    return new Promise(() => {});
  };
  navigator.locks.request("quillamo-records", { ifAvailable: true }, (lock) => {
    if (lock) return run();
    stats.state = "other-tab";
    show(say.otherTabTitle, say.otherTab);
    navigator.locks.request("quillamo-records", () => {
      document.getElementById("message").hidden = true;
      return run();
    });
    return undefined;
  });
})();
