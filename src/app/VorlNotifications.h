#pragma once
// The catalogue lives with the shell services, so the features that schedule their own
// notifications reach it too.
#include "app/shell/VorlNotifications.h"
