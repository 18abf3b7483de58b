package com.qmtwk.gavo;

import com.qmtwk.common.OGWebView;
import com.qmtwk.common.SysUtil;
import java.util.Objects;

class GavoRenderer {
    static native void setFolders(String packageFolder, String writableFolder);
    /** Null, or why the game cannot start. */
    static native String start(int width, int height);
    static native void update(float seconds);
    static native void draw();
    static native void stop();
}

class GavoJniHelper {
    static native void setPackageName(String name);
    static native void setKeyBack();
}

class ImagePicker {
    static native void setSelecedImg(String path);
}

/** Plays the application around the game. Arguments: libgavo.so, the probe library, the package, a data folder. */
public class SeamCheck {
    // In Probe.cpp: what a screen would do or ask.
    static native void login();
    static native String accountName();
    static native void buy(int pack);
    static native String clipboardBytes();
    static native boolean call(String className, String method);
    static native void showPage(String url);
    static native void vibrate();
    native boolean changeFields();

    String text = "好";
    int count = 1;
    long total = 1L << 40;
    float share;

    static void expect(Object actual, Object expected) {
        if (!Objects.equals(actual, expected)) throw new AssertionError(actual + " is not " + expected);
    }

    static void checkLoginAndPayment() {
        login();
        expect(accountName(), "");
        GavoRenderer.update(0.02f);
        expect(accountName(), "22.玩家😀");

        buy(99);
        expect(SysUtil.lastCall, null);
        buy(3);
        expect(SysUtil.lastCall, "pay 22.玩家😀 60000coin 600 3");
    }

    static void checkValues() {
        expect(clipboardBytes(), "");
        SysUtil.clipboard = "é好😀\0\ud800";
        expect(clipboardBytes(), "%C3%A9%E5%A5%BD%F0%9F%98%80%00%EF%BF%BD");
        showPage("http://site/页");
        expect(SysUtil.lastCall, "show 20 40 600 800 http://site/页");
        vibrate();
        expect(SysUtil.lastCall, "vibrate [1, 2, 3, 5000000000] -1");

        SeamCheck object = new SeamCheck();
        expect(object.changeFields(), true);
        expect(object.text + " " + object.count + " " + object.total + " " + object.share, "好😀 2 1099511627777 0.5");
    }

    /** An exception left pending would be thrown here, as the native returns. */
    static void checkFailures() {
        expect(call("com/qmtwk/common/SysUtil", "succeed"), true);
        expect(call("com/qmtwk/common/SysUtil", "fail"), false);
        expect(call("com/qmtwk/common/SysUtil", "missing"), false);
        expect(call("com/qmtwk/common/OGWebView", "succeed"), false);
        expect(call("com/qmtwk/common/Missing", "succeed"), false);
    }

    static void checkOtherNatives() {
        SysUtil.OnPickImageFromCamera(0, "照片.jpg");
        expect(SysUtil.lastCall, "crop 照片.jpg /camera.jpg");
        expect(OGWebView.onRequestURL("url"), true);
        for (String text : new String[] {"missing", null}) {
            GavoJniHelper.setPackageName(text);
            ImagePicker.setSelecedImg(text);
            SysUtil.OnPickPhotoFromGallery(0, text);
            SysUtil.OnCropImage(0, text);
            OGWebView.OnPageFinished(text);
        }
        GavoJniHelper.setKeyBack();
        SysUtil.OnPayCallback();
        GavoRenderer.update(0.02f);
    }

    /** A package without the pack: the player is told why, and nothing runs or draws until a start succeeds. */
    static void checkRefusedStart(String dataFolder) {
        GavoRenderer.setFolders(dataFolder + "/empty package", dataFolder + "/refused");
        String why = GavoRenderer.start(2272, 1280);
        expect(why, dataFolder + "/refused/Resources.vqd cannot be used (it cannot be read)");
        GavoRenderer.update(0.02f);
        GavoRenderer.draw();
        expect(com.qmtwk.common.GavoJniHelper.starts, 0);
    }

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        System.load(arguments[1]);
        checkRefusedStart(arguments[3]);
        GavoRenderer.setFolders(arguments[2], arguments[3]);
        expect(GavoRenderer.start(2272, 1280), null);
        expect(GavoRenderer.start(100, 100), null);
        expect(com.qmtwk.common.GavoJniHelper.starts, 1);
        expect(com.qmtwk.common.GavoJniHelper.channel, "ACC_KORVA");

        checkLoginAndPayment();
        checkValues();
        checkFailures();
        checkOtherNatives();
        GavoRenderer.stop();
        System.out.print("all checks passed");
    }
}
