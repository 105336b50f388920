// Test double of the platform's player class: holds the running activity in a static field.
package com.brovik.hollowmere.zindlecrawl;

import android.app.Activity;

public class GameActivity extends Activity {
    public static Activity currentActivity = new GameActivity();
}
