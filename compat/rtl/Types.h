#pragma once
// Scalar types of the Delphi run-time, by their stored widths.

#include <QtGlobal>
#include <QString>
#include <QByteArray>
#include <cstdint>

using Integer = qint32;
using Cardinal = quint32;
using Int64 = qint64;
using UInt64 = quint64;
using Byte = quint8;
using Word = quint16;
using ShortInt = qint8;
using SmallInt = qint16;
using LongWord = quint32;
using NativeInt = qint64;
using NativeUInt = quint64;
using Boolean = bool;
using WideChar = char16_t;
using HRESULT = qint32;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

inline constexpr Integer MaxInt = 2147483647;

#include <QList>
#include <QStringList>

// Dynamic arrays. QList shares its storage on copy and copies on the first
// write, which is what the value containers build on.
using TCardinalDynArray = QList<Cardinal>;
using TIntegerDynArray = QList<Integer>;
using TInt64DynArray = QList<Int64>;
using TDoubleDynArray = QList<double>;
using TStringDynArray = QList<QString>;
using TBooleanDynArray = QList<bool>;
using TBytes = QByteArray;
