// Precompiled for the test programs (see BuildSpeed.cmake): the shared headers plus Qt's test library.
#pragma once

#include "TessarinPch.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
