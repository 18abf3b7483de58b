/*
 * Turns encoded bytes into a texture and a sprite, and keeps the bytes on file so that
 * ImagePicker::pickerImageFile can find them later.
 */
#include "platform/photo/KeptImage.h"

#include "GavoUtil/FileData.h"
#include "GavoUtil/Settings.h"
#include "engine/base/SafeFile.h"

engine::Texture* CustomTexture::create(std::string_view bytes) {
    auto image = CustomImage::create(bytes);
    return image ? engine::make<engine::Texture>(std::move(*image)) : nullptr;
}

engine::Sprite* createSpriteWithImageData(std::string_view bytes) {
    engine::Texture* texture = CustomTexture::create(bytes);
    // Decoding comes first, so bytes that are no picture do not replace the one already kept.
    if (!texture) return nullptr;
    const std::string path = GetWritablePath() + "ImagePicker_Image.png";
    // The path is stored only once the write has succeeded; the sprite is made either way.
    if (engine::writeFileSafely(path, bytes)) SetZunString(setting::kPickedImage, path);
    return engine::create<engine::Sprite>(texture);
}
