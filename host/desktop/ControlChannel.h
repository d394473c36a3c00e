#pragma once

#include <string>

// Commands a test sends on standard input, one a line, each answered by one line on standard
// output that starts with "control: ". Read on the GL thread right after a frame was drawn, so
// every answer shows the state after a whole frame.
//   state            scene=<type> depth=<n> frame=<w>x<h> paused=<0|1> editing=<0|1> frames=<n>
//   find PATTERN     "at X Y moving=<0|1>": window point at the centre of the last visible node
//                    whose dump line holds PATTERN (moving: it or a parent runs an action), or
//                    "none"; "A && B" asks for a line that holds both
//   dump FILE        the running scene's tree dump into FILE
//   shot FILE        the last frame as the renderer's PNG
class ControlChannel {
public:
    struct Status {
        bool paused = false;
        float pixelsPerPointX = 1;
        float pixelsPerPointY = 1;
    };

    // Runs the commands that arrived since the last call; never blocks.
    void poll(const Status& status);

private:
    void execute(const std::string& line, const Status& status);

    std::string m_pending;
    bool m_closed = false;
};
