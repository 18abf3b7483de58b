#pragma once

// Further services of the Java helper class, which no screen uses yet. A host may leave them out.

#include <array>
#include <cstdint>
#include <string>

void GavoInitChannelSDK();
void GavoLoginChannel();
void GavoDestroyChannelSDK();
void GavoOpenUrl(const std::string& url);
void GavoOpenWebView(int x, int y, int width, int height, const std::string& url);
void GavoUpdateWebView(const std::string& url);
void GavoOpenPhoto();
void GavoOpenCamera();
void GavoVibrate(int64_t milliseconds);
void GavoVibrateWithPattern(const std::array<int64_t, 4>& pattern, int repeatFrom);
void GavoCancelVibrate();
void GavoJniPauseTalkingData(const std::string& first, const std::string& second);
void GavoJniResumeTalkingData(const std::string& first, const std::string& second);
void GavoJniGetAppVer(const std::string& first, const std::string& second);
