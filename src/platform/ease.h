#pragma once

// How a motion is spread over its time. `outBack` shoots past its goal and comes back; `hold` jumps at the very end.
enum class Ease { linear, inQuad, outQuad, inOut, outBack, hold };

// The fraction of the way gone after a fraction of the time.
float Eased(Ease ease, float time);

// Like `Lerp`, but goes past the ends when the fraction does. A fraction of 1 gives `to` exactly.
template <class T>
constexpr T Blend(T from, T to, float fraction) {
    return fraction == 1 ? to : from + (to - from) * fraction;
}
