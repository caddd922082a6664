#pragma once

extern "C" {

/// What a test driving the game from outside (the browser page) reads of it: one line of JSON
/// with the real seconds since start ("time") and, for the object at `path` (as in scripts),
/// whether it was found and is active, and on a canvas its screen rectangle ("rect": left,
/// top, right, bottom in 0..1 of the screen, from top left, as script points are: the drawing
/// area, inside any letterbox bars of the window). The text stays valid until the next call.
const char* tiptoe_probe(const char* path);
}
