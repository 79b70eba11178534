// AnimalItem.h -- one flying animal: its flight, picture and shadow, catch rule, fire and ice, pay.
//
// The owner (the field layer, the menu, the tutorial) calls move() once per field tick while the
// animal lives; the animal never moves itself, and its flight is a plain value (FlightPath). A catch
// plays the struggle and then pays through the field it is on (FieldServices), unless it was a catch
// without pay. Fire and ice last 15 s of wall-clock time, checked
// by a one-second timer that runs only while a state is on.
#pragma once

#include "engine/core/scene/Node.h"
#include "engine/core/scene/Sprite.h"
#include "field/FlightPath.h"
#include "field/MoveTypes.h"

#include <array>
#include <cstdint>
#include <span>

class ParticlePreset;

class AnimalItem : public plume::Node {
  public:
    // Null (logged) when the kind's picture is not in the loaded sheets.
    static AnimalItem* create(int kind, float delay, bool menu);

    void initMoveArgs(MOVE_WAY way, float x, float y, float speed);
    void initMoveArgs(MOVE_WAY way, float x, float y, const _birdSpeedRange& range);
    // Replaces the speed schedule (at most kMaxSpeedRanges entries) and starts it from the top.
    void runSpeedActions(std::span<const _birdSpeedRange> ranges);
    void runSpeedAction(const _birdSpeedRange& range) { runSpeedActions({&range, 1}); }
    void resetSpeedActions();
    float calculateSpeed();
    void setAngle(float angle);
    void setBezierArgs(const BezierConfig& config);
    void setBirdBezierArgs(const _birdBezierConfig& config);
    void move();
    bool isOutofScene(float cx, float cy, float r) const;
    void letAnimalStraightMove() { _path.straight = true; }

    bool isAnimalDead() const {
        return _life == Life::CaughtOnTheWayIn || _life == Life::Caught || _life == Life::Paid;
    }
    bool isCanRemove() const { return _life == Life::Paid || _life == Life::FlownOff; }
    bool isMovedByBezier() const { return _path.way == WAY_BEZIER; }
    float getSpeed() const { return _path.speed; }
    int getKind() const { return _kind; }
    float getAngle() const { return _path.heading; }
    MOVE_WAY getMoveWay() const { return _path.way; }
    bool isBurning() const { return _burning; }
    bool isFrozen() const { return _frozen; }
    bool isStraightMove() const { return _path.straight; }
    float getResistance() const { return _resistance; }
    // The picture's size. The node's own content size stays zero: the picture (and the fire and
    // frost on it) are centred on the node's origin, so a box from the origin would be wrong.
    plume::Size getAnimalSize() const;
    // The entered flag, read and set by the field loop only: whether it has come into the field.
    int getEntered() const { return _life == Life::OnTheWayIn || _life == Life::CaughtOnTheWayIn ? 0 : 1; }
    void setEntered(int entered);

    void flyAction();
    void nextAction() { flyAction(); }
    void volplaneAction();
    void catchByNet(float strength);
    void catchAction(bool noPay);
    void catchEndCallback();
    void fireAttack();
    void iceAttack();
    void enableLogicSchedule();
    void disableLogicSchedule();
    // The status timer ("logice": the spelling is part of the game's fixed interface, kept as it stands).
    void logiceLoop(float dt);

    static constexpr int kMaxSpeedRanges = 8;
    static constexpr float kStatusSeconds = 15.f;

  protected:
    AnimalItem() = default;

  private:
    // Its life, one state: on its way in, in the field, caught (struggling, then paying), and gone
    // when its owner may take it away (its catch paid, or its curve flown to the end).
    enum class Life : std::uint8_t { OnTheWayIn, InTheField, CaughtOnTheWayIn, Caught, Paid, FlownOff };

    bool initWithKind(int kind, float delay, bool menu);
    void placeShadow();
    // The fire or frost of a status, once per status (the tag names which).
    void addStatusEffect(int tag, ParticlePreset* (*make)());
    void stopPictureActions();
    float scheduleStep();

    int _kind = 0;
    bool _menu = false;
    plume::Sprite* _picture = nullptr;
    plume::Sprite* _shadow = nullptr;
    float _shadowAngle = -30.f;
    float _shadowDistance = 0.f;
    FlightPath _path;
    std::array<_birdSpeedRange, kMaxSpeedRanges> _speedSchedule{};
    int _speedScheduleCount = 0;
    int _scheduleIndex = 0;
    float _scheduleTimer = 0.f;
    bool _scheduleRunning = false;
    float _resistance = 0.f;
    std::int64_t _lastNetTime = 0;
    bool _burning = false, _frozen = false;
    std::int64_t _burnStart = 0, _freezeStart = 0;
    bool _statusTimerOn = false;
    Life _life = Life::OnTheWayIn;
    bool _noPay = false;
};
