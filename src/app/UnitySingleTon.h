#pragma once

#include "engine/scene/Resident.h"

// The base of a manager that is a component, made at its first use and kept across scenes.
template <class T>
class UnitySingleTon : public engine::Resident<T> {};
