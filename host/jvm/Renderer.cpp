// The natives through which the application's Java renderer runs the engine. All are called on its one thread.

#include <jni.h>

#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/services/Files.h"
#include "host/jvm/JniText.h"
#include "platform/shell/Application.h"

namespace {

/// The host counts pixels from the upper left.
engine::Point ToDesign(jfloat x, jfloat y) {
    return engine::designToWindow().inverse().apply(engine::Point(x, engine::windowSize().height - y));
}

}  // namespace

extern "C" {

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_setFolders(JNIEnv* env, jobject, jstring package, jstring writable) {
    engine::files::setFolders(FromJava(env, package).value_or(""), FromJava(env, writable).value_or(""));
}

/// Called for every new drawing surface; only the first launches the game. Answers null, or why the game cannot
/// start, which the application shows the player. A refused launch leaves nothing running, and the next surface tries
/// again.
JNIEXPORT jstring Java_com_qmtwk_gavo_GavoRenderer_start(JNIEnv* env, jobject, jint width, jint height) {
    if (engine::isStarted()) return nullptr;
    engine::setWindowSize(width, height);
    if (engine::start(std::make_unique<GavoApplication>())) return nullptr;
    const std::string why = WhyNotLaunched();
    engine::shutDown();
    return ToJava(env, why);
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_stop(JNIEnv*, jobject) {
    engine::shutDown();
}

// Until a launch has succeeded there is no game to run or draw.

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_update(JNIEnv*, jobject, jfloat seconds) {
    if (engine::isStarted()) engine::update(seconds);
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_draw(JNIEnv*, jobject) {
    if (engine::isStarted()) engine::draw();
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_pause(JNIEnv*, jobject) {
    engine::enterBackground();
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_resume(JNIEnv*, jobject) {
    engine::enterForeground();
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_touchDown(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    engine::input::touchDown(finger, ToDesign(x, y));
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_touchMove(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    engine::input::touchMove(finger, ToDesign(x, y));
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_touchUp(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    engine::input::touchUp(finger, ToDesign(x, y));
}

JNIEXPORT void Java_com_qmtwk_gavo_GavoRenderer_pressBack(JNIEnv*, jobject) {
    engine::input::pressKey(engine::input::Key::Back);
}

}  // extern "C"
