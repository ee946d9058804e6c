/*
 * Shows a dialog with a column of buttons, each of which opens a web page through the device. Both
 * ways of creating it end in init, which builds from top to bottom: the frame, the title, one
 * button per entry of the link table, and the OK button that carries the close callback. A press
 * on a page button goes straight to openPage and does not run that callback.
 */
#include "screens/InformationDialog.h"

#include <array>

#include "platform/Device.h"
#include "platform/Label.h"
#include "platform/NineSliceSprite.h"
#include "screens/TextResource.h"
#include "screens/TouchGuard.h"

const char* const InformationDialog::LayerName = "__Information_Dialog__";
const char* const InformationDialog::dialogImage = "dialog.webp";

namespace {

struct Link {
    Text caption;
    const char* url;
};

// The addresses are build settings.
const std::array<Link, 4> links = {{
    {TextResource::info_privacypolicy, QUILLAMO_URL_PRIVACY},
    {TextResource::info_support, QUILLAMO_URL_SUPPORT},
    {TextResource::info_review, QUILLAMO_URL_REVIEW},
    {TextResource::info_etc, QUILLAMO_URL_OTHER_APPS},
}};

constexpr float gap = 24.0f;

} // namespace

InformationDialog* InformationDialog::createDialog(DialogButton::Callback onClose, const bool withGreyout,
                                                   engine::Node* parent)
{
    return createIn<InformationDialog>(parent, std::move(onClose), withGreyout);
}

InformationDialog* InformationDialog::createDialog(const bool withGreyout, engine::Node* parent)
{
    return createDialog(nullptr, withGreyout, parent);
}

bool InformationDialog::init(DialogButton::Callback onClose, const bool withGreyout)
{
    if (!initLayer(LayerName, withGreyout)) {
        return false;
    }
    // The page buttons come where the home screen's information icon was.
    TouchGuard::cover(this);
    engine::NineSliceSprite* frame = addFrame(0.95f, 0.8f);
    // A missing frame leaves the title null as well, so the one test below covers both failures.
    engine::Label* title = frame ? addTitle(frame, TextResource::info_title) : nullptr;
    if (!title) {
        return false;
    }
    const engine::Size size = frame->contentSize();

    // The cursor is the top edge of the next button, while positions are centres. With a button
    // 240 high, the centre goes 120 below the cursor and the next top edge 264 below it.
    float cursor = title->position().y - title->contentSize().height / 2.0f - gap;
    for (const Link& link : links) {
        DialogButton* button = DialogButton::createButton(DialogButton::KIND_WIDE, DialogButton::ENABLED);
        if (!button) {
            return false;
        }
        const float height = button->contentSize().height;
        button->setTitleText(link.caption);
        button->setPosition(size.width / 2.0f, cursor - height / 2.0f);
        // The callback owns a copy of the address and holds no pointer to the dialog.
        button->setCallback([url = std::string(link.url)](engine::Node*) { openPage(url); });
        frame->addChild(button);
        cursor -= height + gap;
    }

    return addOkButton(frame, wrapClose(std::move(onClose)));
}

void InformationDialog::openPage(const std::string& url)
{
    if (!engine::Device::openUrl(url)) {
        engine::Device::log("Cannot open the page \"%s\"", url.c_str());
    }
}
