#pragma once

#include <string>

/// Saves the largest square in the middle of a picture, at an avatar's size. False when the source is no picture.
bool CropPhoto(const std::string& source, const std::string& target);
