#pragma once

#include "platform/host/FrameReport.h"

namespace engine::web {

// What the browser host tells the page it runs in (web/page.js), on the page's own
// thread: the game runs on a worker, and the page's script owns the file system,
// IndexedDB and the document.
class PageBridge {
public:
    // The folder the page mounts over IndexedDB and reads back before main() runs;
    // the records are kept in it.
    static constexpr const char* recordsFolder = "/records";

    // Before the game starts: SDL's browser drivers for pictures and sound; a canvas
    // of as many pixels as its size on the page (the frame is drawn in software, and
    // a phone's three pixels a point would be nine times the work); the store pointed
    // at the records folder, with every committed write copied out to IndexedDB at
    // once, so that a tab closed right after a save keeps it.
    static void prepare();
    // Hands the page a frame's own work, for the benchmark's figures, and the class
    // of the screen showing when it changes.
    static void reportFrame(const FrameReport& report);
};

}  // namespace engine::web
