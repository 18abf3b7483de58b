package com.qmtwk.common;

import java.util.Arrays;

/** Has only some of the methods that the game calls. */
public class GavoJniHelper {
    public static int starts;
    public static String channel;

    public static void InitTalkingDataGA(String application, String channelId) {
        starts++;
        channel = channelId;
    }

    public static void GavoVibrateWithPattern(long[] pattern, int repeat) {
        SysUtil.lastCall = "vibrate " + Arrays.toString(pattern) + " " + repeat;
    }
}
