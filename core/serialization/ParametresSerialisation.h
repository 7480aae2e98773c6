#pragma once
// Parameter serializers and their containers.
//
// A parameter serializer knows one kind of value as it sits in a call frame
// or in a record: its stored size and alignment (the other side's numbers,
// which travel in the descriptions), how to copy and clear it, how to hold
// it in a container of its own while a call is written or read, and how to
// write it to and read it from a formatter. The kinds: raw bytes, floats,
// strings, interfaces, objects, records, and dynamic, open and fixed-size
// arrays. Serializers are serializable objects themselves, so that a
// service description travels and is traced with them.
//
// Stored sizes are never this program's sizes: a string takes 8 bytes in a
// description and a QString in memory. Each serializer therefore also knows
// the C++ form of its value (GetTailleMemoire, ConstruireValeur...). A
// serializer built for a C++ type (SerialisateurPour<T>) works on that type;
// one read from a stream works on a form of its own (raw bytes, QString,
// Ref<IInterface>, TObject*, a record laid out from its fields, a shared
// block of elements for a dynamic array).
//
// The family, one header per section: SerialisateurParametre.h (the base,
// containers and forms), SerialisateursSimples.h, SerialisateurRecord.h,
// SerialisateursTableaux.h, SerialisateurDuType.h.

#include "core/serialization/SerialisateurDuType.h"

// Declares the meta-information of every serializer kind, so that they can
// be read back.
void InitialiserUnite_ParametresSerialisation();
