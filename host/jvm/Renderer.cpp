// The natives of the Java renderer, which owns the drawing surface and calls on its GL thread: the game's main thread.

#include <jni.h>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "host/jvm/JniText.h"
#include "platform/shell/Application.h"

namespace {

double lastFrame = 0;

/// From the surface's pixels, counted from the top, to design points.
engine::Point ToDesign(jfloat x, jfloat y) {
    return engine::designToWindow().inverse().apply(engine::Point(x, engine::windowSize().height - y));
}

}  // namespace

extern "C" {

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_nativeSetFolders(JNIEnv* env, jclass, jstring package, jstring writable) {
    engine::files::setFolders(FromJava(env, package).value_or(""), FromJava(env, writable).value_or(""));
}

/// Launches the game, on the first call only: a surface that is made anew launches nothing.
JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_nativeStart(JNIEnv*, jclass, jint width, jint height) {
    if (engine::isStarted()) return;
    engine::setWindowSize(width, height);
    engine::audio::openDevice();
    engine::start(std::make_unique<GavoApplication>());
    lastFrame = engine::clock::steadySeconds();
}

/// False once the game has asked to end.
JNIEXPORT jboolean Java_com_qmtwk_gavo_GavoRenderer_nativeUpdate(JNIEnv*, jclass) {
    const double now = engine::clock::steadySeconds();
    engine::update(static_cast<float>(now - std::exchange(lastFrame, now)));
    return !engine::isQuitRequested();
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_nativeDraw(JNIEnv*, jclass) {
    engine::draw();
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_nativeTouchDown(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    engine::input::touchDown(finger, ToDesign(x, y));
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_nativeTouchMove(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    engine::input::touchMove(finger, ToDesign(x, y));
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_nativeTouchUp(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    engine::input::touchUp(finger, ToDesign(x, y));
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_nativeBack(JNIEnv*, jclass) {
    engine::input::pressKey(engine::input::Key::Back);
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_nativePause(JNIEnv*, jclass) {
    engine::enterBackground();
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_nativeResume(JNIEnv*, jclass) {
    lastFrame = engine::clock::steadySeconds();
    engine::enterForeground();
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_nativeEnd(JNIEnv*, jclass) {
    engine::shutDown();
}

}  // extern "C"
