#pragma once
// The drive's tuning values, read every physics step by their catalogue names.
// They belong to the game tuning catalogue; until it joins the build they are
// the catalogue's defaults, plus the two values this rig was tuned for
// (AccelerationMaxSpeed and BoostPower, which the catalogue leaves to authors).
namespace Game {

struct MotoTuning {
  static float MotoWheelMaxSpeed() { return 2550.0f; }
  static float MotoWheelMaxSpeedBoost() { return 3000.0f; }
  static float MotoWheelDustSpeedMin() { return 10.0f; }
  static float MotoAccelerationMaxSpeed() { return 1500.0f; }
  static float MotoAccelerationPower() { return 50.0f; }
  static float MotoAccelerationTorque() { return 50.0f; }
  static float MotoBrakePower() { return 16.0f; }
  static float MotoBrakeTorque() { return 25.0f; }
  static float MotoBrakeMaxVelocity() { return 50.0f; }
  static float MotoBrakeHardLimit() { return 30.0f; }
  static float MotoTorquePower() { return 170.0f; }
  static float MotoTorqueOnAirPower() { return 200.0f; }
  static float MotoBoostPower() { return 20.0f; }
  static float MotoExplosionForce() { return 20000.0f; }
  static float MotoExplosionTorque() { return 200.0f; }
};

}  // namespace Game
