#pragma once
// Random strings drawn from fixed alphabets under character-class rules,
// and the check of a string against such rules.

#include "compat/rtl/Classes.h"
#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"

#include <QString>
#include <QStringList>

#include <array>

CV_ENUM(TypePwdChar, tcNum, tcLet, tcMin, tcMaj, tcSpe)
using TypesPwdChar = TEnsemble<TypePwdChar>;
// A number of characters per class; -1: no limit.
using TypeOccurences = std::array<Integer, 5>;
inline constexpr TypeOccurences OccurencesSansLimite{-1, -1, -1, -1, -1};

class TCustomCodage : public TObject
{
    CV_CLASSE(TCustomCodage, TObject)

    // A uniform value below ABorne (ABorne > 0).
    using TSourceTirage = Cardinal (*)(Cardinal ABorne);
    // Where the picks come from: nullptr is the cryptographic generator.
    // Answers the previous source; tests install their own.
    static TSourceTirage DefinirSourceTirage(TSourceTirage ASource);

    // The generation alphabets leave out the characters read one for the
    // other (0 O o, 1 I i l L). Without required classes the characters
    // come from the pool of the possible classes and AOccurencesMax plays
    // no part; a pool that runs out without repetition ends the string.
    // With required classes, each is met at least once when
    // ANombreCaracteres allows it, the missing ones forced at the end in
    // class order; the string ends early when the required classes are
    // exhausted (their limits reached or, without repetition, their
    // alphabets used up). Without repetition no character comes twice,
    // though the letters belong to two classes each.
    static QString GetRandomString(Integer ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles,
                                   TypesPwdChar AObligatoires,
                                   const TypeOccurences& AOccurencesMax = OccurencesSansLimite);
    // True when AString breaks no rule. A character that is no digit and no
    // ASCII letter counts as special. A class is missing when required and
    // absent, or when it occurs more often than its AOccurencesMin entry
    // (unless -1); nothing is counted without required classes. Forbidden
    // strings are compared whole, in lower case of the user's locale.
    static bool VerifierString(const QString& AString, Integer ANbCaracteresMin, bool ASansRepetition,
                               TypesPwdChar AObligatoires, const QStringList& AChainesInterdites,
                               const TypeOccurences& AOccurencesMin, TypesPwdChar& AErrTypesManquants,
                               bool& AErrTropCourt, bool& AErrRepetitions, bool& AErrChaines);

    static QString AlphabetGeneration(TypePwdChar AType);
};
