#include "GavoCtrl/helpers/Sprites.h"

#include "GavoCtrl/Placed.h"
#include "GavoUtil/Clock.h"
#include "GavoUtil/Log.h"
#include "GavoUtil/text/Format.h"
#include "engine/animation/SpriteSheet.h"
#include "engine/draw/Snapshot.h"
#include "engine/services/Files.h"

namespace {

constexpr Size kEmptySpriteSize{64, 64};
constexpr int kButtonLightFrames = 25;

}  // namespace

Sprite* NtfCreateSprite(std::string_view file) {
    if (!file.empty()) {
        if (auto* texture = engine::Texture::load(file)) return engine::create<Sprite>(texture);
        ZunDebugLogA(CZnLogLvl::Warn, "---> Lost IMG: sf = [%s]\n", std::string(file).c_str());
    }
    auto* empty = engine::create<Sprite>();
    empty->setSize(kEmptySpriteSize);
    return empty;
}

Node* Group(Size size) {
    Node* group = engine::create();
    group->setSize(size);
    return group;
}

Skeleton* Animation(std::string_view name, Skeleton::Loop loop) {
    auto* animation = engine::create<Skeleton>("BuilderAnimate/" + std::string(name) + ".ExportJson");
    animation->play(0, loop);
    return animation;
}

Sprite* CreateAnima(std::vector<std::string> files, float secondsEach) {
    return Describe(engine::create<Sprite>()).Run(act::frames(std::move(files), secondsEach));
}

Sprite* AddBtnLightAnima(float secondsEach) {
    std::vector<std::string> files;
    for (int frame = 1; frame <= kButtonLightFrames; ++frame) {
        files.push_back(Format("ImgBtnLight/imgBtnLight0%d.png", frame));
    }
    return Describe(Picture(files.front())).Run(act::forever(act::frames(files, secondsEach)));
}

const engine::SpriteFrame* GetPlistImg(std::string_view name) {
    return engine::frameCache::find(name);
}

Sprite* CreateFrameSprite(std::string_view name) {
    const engine::SpriteFrame* frame = GetPlistImg(name);
    return frame ? engine::create<Sprite>(*frame) : nullptr;
}

void NtfScaleNode(Node* node, Size size) {
    if (node) Describe(node).Stretch(size);
}

void NtfCenterNodeA(Node* node) {
    if (node && node->parent()) node->setPosition(node->parent()->size().center() - node->size().center());
}

void GavoGraySprite(Sprite* sprite) {
    if (sprite) sprite->setGray(true);
}

void GavoRemoveGraySprite(Sprite* sprite) {
    if (sprite) sprite->setGray(false);
}

void GavoSetUDT(Node* node, int value) {
    if (node) node->setUserValue(value);
}

int GavoGetUDT(const Node* node) {
    return node ? static_cast<int>(node->userValue()) : 0;
}

bool GavoRenderToTexture(Node* node, int width, int height, std::string_view file) {
    if (!node || file.empty()) return false;
    const Point position = node->position();
    node->setPosition({});
    const engine::Image image = engine::renderToImage(*node, width, height);
    node->setPosition(position);
    return image.savePng(engine::files::writableFolder() / file);
}

std::string GenCurTMfileName(const std::string& prefix, const std::string& extension) {
    const std::tm now = GetZnTM();
    return Format("%s-%d-%02d-%02d_%02d-%02d-%02d.%s", prefix.c_str(), now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                  now.tm_hour, now.tm_min, now.tm_sec, extension.c_str());
}
