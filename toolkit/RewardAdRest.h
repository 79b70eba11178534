// RewardAdRest.h -- how long until the platform side can show its next reward video, as it last said.
//
// A platform side that rests between videos (the desktop's, whose supply is endless) tells the game
// through its entry point whenever the whole seconds left change, and 0 once a video is ready. A
// platform side that never tells (a phone's, whose fill it cannot foresee) leaves it at 0: its videos
// read as ready, and a failed one is reported as before. The free-gold buttons show the rest
// (FreeGoldRestMark).
//
// It may be told from any thread; it is read on the main thread, once a frame.
#pragma once

class RewardAdRest {
  public:
    // Seconds until the next video is ready; 0 when it is.
    static int secondsLeft();
    // A negative count is 0.
    static void tell(int seconds);
};
