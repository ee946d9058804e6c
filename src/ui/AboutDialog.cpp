/*
 * Builds the panel in one pass: createDialog has createIn run init and then open the result in the
 * parent. init makes the layer, frame and heading first, because the captions are stacked
 * downwards from the heading's lower edge, and the closing button comes last. A null frame, label
 * or button makes init return false.
 */
#include "ui/AboutDialog.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Device.h"
#include "platform/store/KeyValueStore.h"
#include "platform/draw/Label.h"
#include "platform/draw/NineSliceSprite.h"
#include "ui/Text.h"
#include "ui/TextResource.h"
#include "ui/TouchGuard.h"

const char* const AboutDialog::LayerName = "__About_Dialog__";

namespace {

const Text title{"Quillamo について", "About Quillamo"};
const Text version{"バージョン ", "Version "};
const Text licence{"All rights reserved.\nこのゲームと画像・文章の複製や再配布はできません。",
                   "All rights reserved.\nThe game, its pictures and its words may not be copied or passed on."};
const Text madeWith{"使用しているもの：SDL2（zlib ライセンス）、SQLite（パブリックドメイン）、M+ FONTS、Droid Sans Fallback（Apache 2.0）",
                    "Made with SDL2 (zlib licence), SQLite (public domain), the M+ FONTS and Droid Sans Fallback (Apache 2.0)"};
const Text dataIn{"記録の保存場所：", "Your records are kept in:"};

constexpr float gap = 40.0f;
constexpr float textSize = 40.0f;
constexpr float sideMargin = 72.0f;

} // namespace

AboutDialog* AboutDialog::createDialog(const bool withGreyout, engine::Node* parent)
{
    return createIn<AboutDialog>(parent, withGreyout);
}

std::string AboutDialog::dataFolder()
{
    const std::string file = engine::KeyValueStore::getInstance().getFilePath();
    // A file "/a/b/c" gives "/a/b". An empty path is handed back as it is, and init then shows a
    // dash in its place.
    return file.empty() ? file : std::filesystem::path(file).parent_path().string();
}

bool AboutDialog::init(const bool withGreyout)
{
    if (!initLayer(LayerName, withGreyout)) {
        return false;
    }
    // It opens over the information dialog's buttons, under the finger that pressed.
    TouchGuard::cover(this);
    engine::NineSliceSprite* frame = addFrame(0.95f, 0.8f);
    engine::Label* heading = frame ? addTitle(frame, title) : nullptr;
    if (!heading) {
        return false;
    }
    const engine::Size size = frame->contentSize();
    const std::string folder = dataFolder();
    const std::vector<std::string> lines = {
        std::string(version) + engine::Device::appVersion(),
        std::string(TextResource::copyright) + "\n" + licence.get(),
        madeWith,
        std::string(dataIn) + "\n" + (folder.empty() ? "—" : folder),
    };
    float cursor = heading->position().y - heading->contentSize().height / 2.0f - gap;
    for (const std::string& line : lines) {
        // Wrapping to the width between the side margins decides the label's height, so the label
        // is made before it can be placed.
        engine::Label* label = createCaption(line, textSize, size.width - 2.0f * sideMargin);
        if (!label) {
            return false;
        }
        label->setPosition(size.width / 2.0f, cursor - label->contentSize().height / 2.0f);
        frame->addChild(label);
        // With the cursor at 900, a label 100 high is centred at 850 and the next one starts from
        // 760.
        cursor -= label->contentSize().height + gap;
    }
    // The null action means that nothing more runs once the dialog has closed.
    return addOkButton(frame, wrapClose(nullptr)) != nullptr;
}
