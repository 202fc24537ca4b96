// The C++ header of a base template's named controls: one constant per control that carries a
// "controlName", in the namespace controls::t<template ID>, so code that names a control the template
// no longer has does not build.
#pragma once

#include "Template.h"

#include <QByteArray>
#include <QString>

namespace qmtrc {

// The header's file name inside the include folder "controls/": "t<ID>.h".
QString controlHeaderName(const Template& form);
QByteArray controlHeader(const Template& form);

} // namespace qmtrc
