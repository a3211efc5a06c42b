#pragma once
// Splits a simple polygon into convex pieces of at most `maxVertices` points
// (Box2D's polygon limit): ear clipping, then merging neighbouring pieces
// while they stay convex (Hertel-Mehlhorn).
#include <string>
#include <vector>

#include "Engine/Core/Vector2.h"

namespace Engine {

// Points closer than this are one point (above Box2D's own weld distance).
inline constexpr float kWeldDistance = 0.005f;

// Drops repeated and collinear points and orders the rest counter-clockwise.
// False with `error` when too little is left to enclose an area.
bool CleanOutline(std::vector<Vector2>& points, std::string& error);

// `outline` as cleaned by CleanOutline. False with `error` when it crosses itself.
bool DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices, std::vector<std::vector<Vector2>>& pieces,
                     std::string& error);

float SignedArea(const std::vector<Vector2>& points);

}  // namespace Engine
