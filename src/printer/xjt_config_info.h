// xjt_config_info: a configuration record that programs may set on the printer facade and read back.
// The facade only keeps it; it is a plain value, and copying copies every member.
#pragma once

#include <QString>
#include <QtGlobal>

struct xjt_config_info {
    QString text1;
    QString text2;
    QString text3;
    qint32 value1 = 0;
    QString text4;
    QString text5;
    qint32 value2 = 0;
    QString text6;
    QString text7;
    QString text8;
    qint32 value3 = 0;
    QString text9;

    bool operator==(const xjt_config_info&) const = default;
};
