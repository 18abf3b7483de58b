#include "GavoCtrl/text/FaceIcon.h"

#include <map>

#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoUtil/text/Format.h"

namespace {

constexpr int kPictureTag = 100;

using Factory = CZunFaceIcon* (*)(int id);
std::map<int, Factory> g_factories;

CZunFaceIcon* MakeStillExpression(int id) {
    return CZunFaceIcon::create(id, Format("ImgExpre/imgExpression%02d.png", id));
}

}  // namespace

CZunFaceIcon* CZunFaceIcon::create(int id, std::string_view picture) {
    auto* icon = engine::create<CZunFaceIcon>(id);
    icon->setSize(AddTo(icon, Picture(picture)).Z(1).Tag(kPictureTag)->size());
    return icon;
}

void CZunFaceIcon::AddImg(std::string_view picture) {
    addChild(Picture(picture), 2);
}

void RegAllIconAnima() {
    for (int id = 1; id <= CZunFaceIcon::kCount; ++id) g_factories[id] = MakeStillExpression;
}

bool HasFaceIcon(int id) {
    return g_factories.contains(id);
}

CZunFaceIcon* CreateFaceIconAnima(int id) {
    const auto factory = g_factories.find(id);
    return factory == g_factories.end() ? nullptr : factory->second(id);
}
