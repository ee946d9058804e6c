#pragma once

// The engine layer: a small retained-mode 2D engine over SDL2. The game includes
// this header (or the single headers it needs) and never SDL.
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

#include "platform/Vec2.h"
#include "platform/Size.h"
#include "platform/Rect.h"
#include "platform/Rgb.h"
#include "platform/Rgba.h"
#include "platform/BlendFunc.h"
#include "platform/Transform.h"
#include "platform/RefCounted.h"
#include "platform/FrameReleasePool.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/Director.h"
#include "platform/Scheduler.h"
#include "platform/View.h"
#include "platform/ViewSettings.h"
#include "platform/Action.h"
#include "platform/TimedAction.h"
#include "platform/InstantAction.h"
#include "platform/Delay.h"
#include "platform/FadeIn.h"
#include "platform/FadeOut.h"
#include "platform/FadeTo.h"
#include "platform/ScaleTo.h"
#include "platform/MoveBy.h"
#include "platform/MoveTo.h"
#include "platform/RotateBy.h"
#include "platform/TintTo.h"
#include "platform/Blink.h"
#include "platform/Show.h"
#include "platform/Hide.h"
#include "platform/CallFunc.h"
#include "platform/RemoveSelf.h"
#include "platform/Sequence.h"
#include "platform/Spawn.h"
#include "platform/Repeat.h"
#include "platform/RepeatForever.h"
#include "platform/Touch.h"
#include "platform/Key.h"
#include "platform/EventListener.h"
#include "platform/TouchListener.h"
#include "platform/AllTouchesListener.h"
#include "platform/KeyListener.h"
#include "platform/CustomEventListener.h"
#include "platform/WheelListener.h"
#include "platform/EventDispatcher.h"
#include "platform/FocusNavigator.h"
#include "platform/FocusRing.h"
#include "platform/GamepadKeys.h"
#include "platform/PadButton.h"
#include "platform/Texture.h"
#include "platform/TextureCache.h"
#include "platform/SpriteFrame.h"
#include "platform/SpriteFrameCache.h"
#include "platform/Canvas.h"
#include "platform/Vertex.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/NineSliceSprite.h"
#include "platform/TextAlign.h"
#include "platform/TextStyle.h"
#include "platform/Label.h"
#include "platform/DrawNode.h"
#include "platform/ColorLayer.h"
#include "platform/GradientLayer.h"
#include "platform/RadialProgress.h"
#include "platform/ScrollView.h"
#include "platform/Menu.h"
#include "platform/MenuItem.h"
#include "platform/TextButton.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/AssetResolver.h"
#include "platform/AppLifecycle.h"
#include "platform/Application.h"
#include "platform/HostOptions.h"
#include "platform/HeadlessRunner.h"
#include "platform/InputScript.h"
#include "platform/ScriptEvent.h"
#include "platform/ScriptPlayer.h"
