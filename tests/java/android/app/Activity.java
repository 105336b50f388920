// Stand-in for the platform's activity type, so the bridge binds to its real signatures on a desktop JVM.
package android.app;

public class Activity {}
