/*
 * Advances a flying animal by one tick and tells whether it has left the circle around the field.
 * A setter stores a curve and its length, step() picks its arithmetic by `way`, and isOutside()
 * judges the position and heading that step() left. The setters do not touch `way`, so a curve is
 * flown only once the caller has set WAY_BEZIER.
 */
#include "field/FlightPath.h"

#include "field/FieldRandom.h"
#include "field/FlightMath.h"

#include <cmath>

void FlightPath::setQuadratic(const BezierConfig& config) {
    quadratic = config;
    isCubic = false;
    // The length of the control polygon, not of the curve. The curve is never longer than this, so
    // the average pace along it is at most `speed`.
    pathLength =
        (config.control1 - config.control2).length() + (config.endPosition - config.control2).length();
}

void FlightPath::setCubic(const _birdBezierConfig& config) {
    cubic = config;
    isCubic = true;
    pathLength = (config.start - config.control1).length() + (config.control1 - config.control2).length() +
                 (config.control2 - config.end).length();
}

bool FlightPath::step() {
    bool going = true;
    switch (way) {
    case WAY_AXIS:
        if (heading == 0.f) {
            x += speed;
        } else if (heading == 90.f) {
            y += speed;
        } else if (heading == 180.f) {
            x -= speed;
        } else {
            y -= speed;
        }
        break;
    case WAY_WANDER:
        if (!straight) {
            // r runs from 0 to 999: about 30 % of ticks push the counter up, 30 % push it down and
            // the rest leave it. Its sign alone turns the heading, 3 degrees a tick, until it
            // reaches 10 either way and is reset.
            const int r = static_cast<int>(FieldRandom::random01() * 1000.0);
            if (r <= 299) {
                ++turnCounter;
            } else if (r >= 701) {
                --turnCounter;
            }
            if (turnCounter > 0) {
                heading += 3.f;
            } else if (turnCounter < 0) {
                heading -= 3.f;
            }
        }
        x += speed * std::cos(flight::radians(heading));
        y += speed * std::sin(flight::radians(heading));
        if (turnCounter >= 10 || turnCounter <= -10) {
            turnCounter = 0;
        }
        break;
    case WAY_BEZIER: {
        travelled += speed;
        // A curve of no length would divide by zero, so t = 2 ends it at once; its points all
        // coincide, and the position still comes out right.
        const float t = pathLength > 0.f ? travelled / pathLength : 2.f;
        going = t <= 1.f;
        previousX = x;
        previousY = y;
        const plume::Vec2 p =
            isCubic
                ? flight::cubicPoint(cubic.start, cubic.control1, cubic.control2, cubic.end, t)
                : flight::quadraticPoint(quadratic.control1, quadratic.control2, quadratic.endPosition, t);
        x = p.x;
        y = p.y;
        heading = flight::headingAlongCurve(x - previousX, y - previousY);
        break;
    }
    case WAY_LINE:
    default:
        x += speed * std::cos(flight::radians(heading));
        y += speed * std::sin(flight::radians(heading));
        break;
    }
    return going;
}

bool FlightPath::isOutside(float cx, float cy, float r) const {
    const float limit = (r + 1.f) * (r + 1.f);
    if (way != WAY_AXIS) {
        const float dx = x - cx;
        const float dy = y - cy;
        return dx * dx + dy * dy > limit;
    }
    float d = 0.f;
    float next = 0.f;
    if (heading == 0.f) {
        d = cx - x;
        next = d - speed;
    } else if (heading == 180.f) {
        d = cx - x;
        next = d + speed;
    } else if (heading == 90.f) {
        d = cy - y;
        next = d - speed;
    } else {
        d = cy - y;
        next = d + speed;
    }
    // Coming nearer is never outside: with cx = 500, x = -300, heading 0 and speed 10, d is 800
    // and next is 790. At x = 1300 they are -800 and -810, so the distance decides.
    if (std::fabs(next) < std::fabs(d)) {
        return false;
    }
    return d * d > limit;
}
