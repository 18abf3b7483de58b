package com.qmtwk.common;

public class OGWebView {
    public static native boolean onRequestURL(String url);
    public static native void OnPageFinished(String url);
}
