#pragma once

// The engine layer: a small retained-mode 2D engine over SDL2. The game includes
// this header (or the single headers it needs) and never SDL.
//
// Its folders are its layers, each a library that includes only the ones below:
//   store/    the key-value store (SQLite only: the records build without SDL)
//   base/     points, sizes, rectangles, colours, transforms, the Canvas, the Device
//   scene/    nodes, scenes, the scheduler, ownership, and NodeServices: the
//             scheduler, listeners and visible area the director hands the tree
//   actions/  what a node runs over time (on scene/)
//   draw/     drawables, textures, pictures read ahead, the frame's draw list (on scene/)
//   input/    listeners, the dispatcher, focus, menus, gamepad keys, scripts (on draw/)
//   host/     the director, the application, audio, assets, the data folder lock
//   sdl/      the backend, on host/; it holds the source of each generic header
//             whose first line says so (Device, Texture, Audio...)
//   desktop/ or web/  what one host alone has; this header is the top of them all.
//
// At a glance
// - Design space: 1080 × 1920 units, origin at the lower-left corner, y up. The
//   director letterboxes it into the window ("show all"); visibleSize() and
//   visibleOrigin() give the area screens lay themselves out in.
// - Scene tree: Scene → Node children. A parent owns its children; children draw in
//   ascending z-order after their parent, ties in the order they were added. Names and
//   tags find direct children only.
// - Ownership: intrusive reference counts (RefCounted). create() makes an object,
//   runs init() (null when it fails) and leaves its first reference to the frame
//   release pool, which drops it when the frame ends. addChild, Node::run,
//   Node::addListener and the caches retain; keep anything else with retain()/release().
// - One frame (Director::runFrame): pending scene change; then, unless paused, every
//   update() in the order the nodes started updating, every action in the order it was
//   run, the transition; drawing (only what changed since the last frame, and
//   nothing at all when nothing did: FrameDrawer); end-of-frame release. Input is
//   delivered between frames: a window waits for the frame's deadline first and
//   reads its input after, so what arrived during the wait is on screen when the
//   frame that follows ends. Paused: nothing advances, frames still draw, input
//   still arrives.
// - Events: TouchListener (one touch at a time, claim on began, may swallow, topmost
//   node first), AllTouchesListener, KeyListener (the back key is Key::Back, Esc Key::Escape),
//   CustomEventListener (by name). Listeners belong to a node: they fire while it is
//   running and die with it.
// - Keyboard focus (FocusNavigator, Director::focus): the arrows move a glowing
//   outline over the menu items of the running scene in screen order, Enter and
//   Space press the focused one; a modal node (a dialog) keeps it among its own
//   items; a pointer hides it. The keys it takes reach no listener.
// - Gamepads (GamepadKeys, Director::pads): buttons and the left stick become key
//   presses and releases (menus: arrows, Enter, Esc; a game: the keys of the game's
//   own layout, setGameLayout), so a pad follows every rule a keyboard does. The
//   window backend reads pads through SDL's game-controller API (sdl/GamepadInput).
// - The window's focus lost and regained arrive as WindowFocus's custom events; an
//   input script sends the same with `focus lost` / `focus gained`.
// - Drawing: every drawable becomes tinted, textured triangles on a Canvas; blend
//   functions Normal, Additive and Invert. A frame is drawn at the size it is shown
//   (headless: the design resolution itself), letterboxed, straight into the
//   window's pixels where they allow it.
// - Overlay: Director::overlay(), a running node drawn above every scene and above
//   the transitions between them (the ads live there, so fades do not dim them);
//   its listeners and modal nodes come before the scene's.
// - Drawing, fast path: an upright rectangle (a picture, a colour, a top-to-bottom
//   gradient) and a round dot are blended straight into the frame by our own
//   blitter; only turned shapes go through SDL's triangles.
// - Pictures (TextureCache): loaded by file name on the main thread; a screen that
//   knows what the next one draws has them read ahead (preload()) on the one thread
//   of the engine's own (PictureDecoder), and get() takes them read. Read pictures
//   nothing has taken are bounded and dropped with the unused textures.
// - Sound (Audio): effects and crossfading music loops through SDL2_mixer, by asset
//   name; what a frame asks for starts when the host ends the frame (frameDone).
//   Silent without a device; a headless run records the mix only when asked.
// - Data folder (KeyValueStore, DataFolderLock): the records' one SQLite file, and the
//   flock() on the lock file beside it that lets one game at a time play on a folder.
// - Backends (platform/sdl/): Application::runWindowed (window, mouse and touch,
//   keyboard, 60 fps on a running deadline that sleeps, never spins),
//   Application::runHeadless and HeadlessRunner (no window, dt = 1/60, frames drawn
//   to PNG on request).

#include "platform/base/Vec2.h"
#include "platform/base/Size.h"
#include "platform/base/Rect.h"
#include "platform/base/Rgb.h"
#include "platform/base/Rgba.h"
#include "platform/base/BlendFunc.h"
#include "platform/base/Transform.h"
#include "platform/scene/RefCounted.h"
#include "platform/scene/FrameReleasePool.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/host/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/draw/View.h"
#include "platform/host/ViewSettings.h"
#include "platform/scene/Action.h"
#include "platform/actions/TimedAction.h"
#include "platform/actions/InstantAction.h"
#include "platform/actions/Delay.h"
#include "platform/actions/FadeIn.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/FadeTo.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/RotateBy.h"
#include "platform/actions/TintTo.h"
#include "platform/actions/Blink.h"
#include "platform/actions/Show.h"
#include "platform/actions/Hide.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/actions/Repeat.h"
#include "platform/actions/RepeatForever.h"
#include "platform/input/Touch.h"
#include "platform/input/Key.h"
#include "platform/input/EventListener.h"
#include "platform/input/TouchListener.h"
#include "platform/input/AllTouchesListener.h"
#include "platform/input/KeyListener.h"
#include "platform/input/CustomEventListener.h"
#include "platform/input/WheelListener.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/FocusNavigator.h"
#include "platform/input/FocusRing.h"
#include "platform/input/GamepadKeys.h"
#include "platform/input/PadButton.h"
#include "platform/draw/Texture.h"
#include "platform/draw/TextureCache.h"
#include "platform/draw/SpriteFrame.h"
#include "platform/draw/SpriteFrameCache.h"
#include "platform/base/Canvas.h"
#include "platform/base/Vertex.h"
#include "platform/draw/Image.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/NineSliceSprite.h"
#include "platform/draw/TextAlign.h"
#include "platform/draw/TextStyle.h"
#include "platform/draw/Label.h"
#include "platform/draw/DrawNode.h"
#include "platform/draw/ColorLayer.h"
#include "platform/draw/GradientLayer.h"
#include "platform/draw/RadialProgress.h"
#include "platform/input/ScrollView.h"
#include "platform/input/Menu.h"
#include "platform/input/MenuItem.h"
#include "platform/input/TextButton.h"
#include "platform/host/Audio.h"
#include "platform/base/Device.h"
#include "platform/host/AssetResolver.h"
#include "platform/host/AppLifecycle.h"
#include "platform/host/Application.h"
#include "platform/host/HostOptions.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptEvent.h"
#include "platform/input/ScriptPlayer.h"
