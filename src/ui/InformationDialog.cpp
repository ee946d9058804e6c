#include "ui/InformationDialog.h"

#include <array>
#include <functional>
#include <string>

#include "platform/host/AssetResolver.h"
#include "platform/base/Device.h"
#include "platform/draw/Label.h"
#include "platform/draw/NineSliceSprite.h"
#include "ui/AboutDialog.h"
#include "ui/MessageDialog.h"
#include "ui/TextResource.h"
#include "ui/TouchGuard.h"

const char* const InformationDialog::LayerName = "__Information_Dialog__";
const char* const InformationDialog::dialogImage = "dialog.webp";

namespace {

struct Link {
    Text caption;
    const char* url;
    // The page the game ships for a build without the address, by language; none
    // when both names are empty.
    Text shippedPage;
};

// The addresses are build settings. The privacy policy comes with the game too, so
// a build without its address still says what the game stores.
const std::array<Link, 4> links = {{
    {TextResource::info_privacypolicy, QUILLAMO_URL_PRIVACY, {"pages/privacy.ja.html", "pages/privacy.en.html"}},
    {TextResource::info_support, QUILLAMO_URL_SUPPORT, {"", ""}},
    {TextResource::info_review, QUILLAMO_URL_REVIEW, {"", ""}},
    {TextResource::info_etc, QUILLAMO_URL_OTHER_APPS, {"", ""}},
}};

// The shipped page a button opens for want of an address; empty for none.
std::string shippedFile(const Link& link)
{
    return *link.url != '\0' ? std::string() : engine::AssetResolver::asset(link.shippedPage);
}

// What a button opens: its address, else the shipped page's file; nothing when
// neither is there, and the button shows disabled.
std::function<bool()> opener(const Link& link)
{
    if (*link.url != '\0') {
        return [url = std::string(link.url)] { return engine::Device::openUrl(url); };
    }
    const std::string page = shippedFile(link);
    if (!page.empty()) {
        return [page] { return engine::Device::openFile(page); };
    }
    return nullptr;
}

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
    engine::Label* title = frame ? addTitle(frame, TextResource::info_title) : nullptr;
    if (!title) {
        return false;
    }
    const engine::Size size = frame->contentSize();

    float cursor = title->position().y - title->contentSize().height / 2.0f - gap;
    for (const Link& link : links) {
        std::function<bool()> open = opener(link);
        DialogButton* button =
            DialogButton::createButton(DialogButton::KIND_WIDE, open ? DialogButton::ENABLED : DialogButton::DISABLED);
        if (!button) {
            return false;
        }
        const float height = button->contentSize().height;
        button->setTitleText(link.caption);
        button->setPosition(size.width / 2.0f, cursor - height / 2.0f);
        if (open) {
            button->setCallback([this, open, caption = link.caption, file = shippedFile(link)](engine::Node*) {
                this->open(caption, open, file);
            });
        }
        frame->addChild(button);
        cursor -= height + gap;
    }

    // "About" and "OK" share the bottom row, each half as wide as a page button.
    DialogButton* ok = addOkButton(frame, wrapClose(std::move(onClose)), DialogButton::KIND_POSITIVE);
    DialogButton* about = DialogButton::createButton(DialogButton::KIND_MEDIUM, DialogButton::ENABLED);
    if (!ok || !about) {
        return false;
    }
    ok->setPosition(size.width * 0.75f - gap, ok->position().y);
    about->setTitleText(TextResource::info_about);
    about->setPosition(size.width / 4.0f + gap, ok->position().y);
    about->setCallback([this](engine::Node*) { AboutDialog::createDialog(true, this); });
    frame->addChild(about);
    return true;
}

void InformationDialog::open(const Text& caption, const std::function<bool()>& opener, const std::string& file)
{
    if (opener()) {
        watched_ = file;
        startUpdates();
        return;
    }
    engine::Device::log("Cannot open the page of \"%s\"", caption.get());
    tellUnopened(file);
}

void InformationDialog::update(float)
{
    if (watched_ && engine::Device::takeBrowserFailure()) {
        engine::Device::log("The browser did not open the page");
        tellUnopened(*watched_);
        watched_.reset();
    }
}

// The player pressed and nothing opened (no browser, no xdg-open): say so, and
// where the shipped page lies, so it can be opened by hand.
void InformationDialog::tellUnopened(const std::string& file)
{
    MessageDialog* box = MessageDialog::createDialog(TextResource::info_page_unopened, nullptr, true, this,
                                                     MessageDialog::TYPE_OK);
    if (box && !file.empty()) {
        box->addDetail(std::string(TextResource::info_page_file) + "\n" + file);
    }
}

