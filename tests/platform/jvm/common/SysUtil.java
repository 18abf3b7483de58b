package com.qmtwk.common;

import java.nio.charset.StandardCharsets;

/** Stands in for the application's class, and remembers the last call. */
public class SysUtil {
    private static final SysUtil INSTANCE = new SysUtil();
    public static String lastCall;
    public static String clipboard;

    public static Object rtnObject() { return INSTANCE; }

    public void login() throws InterruptedException {
        Thread channel = new Thread(() -> OnLoginCallback("玩家😀", "token"));
        channel.start();
        channel.join();
    }

    public void pay(String bill, String account, String product, int fen, int pack) {
        lastCall = "pay " + account + " " + product + " " + fen + " " + pack;
    }

    public boolean cropImage(String source, String target) {
        lastCall = "crop " + source + " " + target.substring(target.lastIndexOf('/'));
        return true;
    }

    public static void showWebView(int x, int y, int width, int height, byte[] url) {
        lastCall = "show " + x + " " + y + " " + width + " " + height + " " + new String(url, StandardCharsets.UTF_8);
    }

    public String getClipboardContent() { return clipboard; }
    public void succeed() {}
    public void fail() { throw new IllegalStateException(); }

    public native void OnLoginCallback(String account, String token);
    public static native void OnPayCallback();
    public static native void OnPickPhotoFromGallery(int result, String path);
    public static native void OnPickImageFromCamera(int result, String path);
    public static native void OnCropImage(int result, String path);
}
