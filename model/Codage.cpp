#include "model/Codage.h"

#include "compat/crypto/Aleatoire.h"
#include "compat/nls/Nls.h"

#include <QList>

namespace {

TCustomCodage::TSourceTirage SourceTirage = nullptr;

Cardinal Tirer(Cardinal ABorne)
{
    return SourceTirage ? SourceTirage(ABorne) : AleatoireInferieurA(ABorne);
}

// A position of a non-empty text, checked against the source's answer.
qsizetype TirerPosition(qsizetype ATaille)
{
    const Cardinal p = Tirer(Cardinal(ATaille));
    return p < Cardinal(ATaille) ? qsizetype(p) : 0;
}

constexpr TypePwdChar Types[] = {TypePwdChar::tcNum, TypePwdChar::tcLet, TypePwdChar::tcMin, TypePwdChar::tcMaj,
                                 TypePwdChar::tcSpe};

const char* const AlphabetsGeneration[] = {
    "23456789",
    "abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ",
    "abcdefghjkmnpqrstuvwxyz",
    "ABCDEFGHJKMNPQRSTUVWXYZ",
    "&$*%!?#@+=",
};

bool DansVerification(TypePwdChar AType, QChar c)
{
    const char16_t u = c.unicode();
    const bool min = u >= 'a' && u <= 'z';
    const bool maj = u >= 'A' && u <= 'Z';
    switch (AType) {
    case TypePwdChar::tcNum:
        return u >= '0' && u <= '9';
    case TypePwdChar::tcLet:
        return min || maj;
    case TypePwdChar::tcMin:
        return min;
    case TypePwdChar::tcMaj:
        return maj;
    case TypePwdChar::tcSpe:
        break;
    }
    return false;
}

} // namespace

TCustomCodage::TSourceTirage TCustomCodage::DefinirSourceTirage(TSourceTirage ASource)
{
    const TSourceTirage precedente = SourceTirage;
    SourceTirage = ASource;
    return precedente;
}

QString TCustomCodage::AlphabetGeneration(TypePwdChar AType)
{
    return QString::fromLatin1(AlphabetsGeneration[int(AType)]);
}

QString TCustomCodage::GetRandomString(Integer ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles,
                                       TypesPwdChar AObligatoires, const TypeOccurences& AOccurencesMax)
{
    QString resultat;
    if (ANombreCaracteres <= 0)
        return resultat;
    if (AObligatoires.EstVide()) {
        QString reserve;
        for (TypePwdChar t : Types)
            if (APossibles.Contient(t))
                reserve += AlphabetGeneration(t);
        for (Integer i = 0; i < ANombreCaracteres && !reserve.isEmpty(); ++i) {
            const QChar c = reserve[TirerPosition(reserve.size())];
            resultat += c;
            // The letters are in the pool once per class that holds them.
            if (ASansRepetition)
                reserve.remove(c);
        }
        return resultat;
    }

    QString alphabets[5];
    Integer restants[5];
    QList<TypePwdChar> obligatoires, tirage;
    for (TypePwdChar t : Types) {
        alphabets[int(t)] = AlphabetGeneration(t);
        restants[int(t)] = AOccurencesMax[std::size_t(t)];
        if (AObligatoires.Contient(t))
            obligatoires.append(t);
        if (AObligatoires.Contient(t) || APossibles.Contient(t))
            tirage.append(t);
    }
    // Without repetition a character drawn leaves every alphabet: the
    // letters belong to tcLet as well as to tcMin or tcMaj. A class whose
    // alphabet is used up leaves both lists.
    const auto retirer = [&](QChar c) {
        if (!ASansRepetition)
            return;
        for (TypePwdChar t : Types) {
            alphabets[int(t)].remove(c);
            if (alphabets[int(t)].isEmpty()) {
                obligatoires.removeOne(t);
                tirage.removeOne(t);
            }
        }
    };
    TypesPwdChar manquants = AObligatoires;
    for (Integer i = 0; i < ANombreCaracteres && !tirage.isEmpty(); ++i) {
        if (manquants.Nombre() == ANombreCaracteres - i) {
            for (TypePwdChar t : Types) {
                const QString& alphabet = alphabets[int(t)];
                if (manquants.Contient(t) && !alphabet.isEmpty()) {
                    const QChar c = alphabet[TirerPosition(alphabet.size())];
                    resultat += c;
                    retirer(c);
                }
            }
            break;
        }
        const TypePwdChar t = tirage[TirerPosition(tirage.size())];
        const QString& alphabet = alphabets[int(t)];
        const QChar c = alphabet[TirerPosition(alphabet.size())];
        resultat += c;
        manquants.Exclure(t);
        if (restants[int(t)] != -1 && --restants[int(t)] == 0) {
            obligatoires.removeOne(t);
            tirage.removeOne(t);
        }
        retirer(c);
        if (obligatoires.isEmpty())
            break;
    }
    return resultat;
}

bool TCustomCodage::VerifierString(const QString& AString, Integer ANbCaracteresMin, bool ASansRepetition,
                                   TypesPwdChar AObligatoires, const QStringList& AChainesInterdites,
                                   const TypeOccurences& AOccurencesMin, TypesPwdChar& AErrTypesManquants,
                                   bool& AErrTropCourt, bool& AErrRepetitions, bool& AErrChaines)
{
    AErrTypesManquants = TypesPwdChar();
    AErrTropCourt = false;
    AErrRepetitions = false;
    AErrChaines = false;

    if (ASansRepetition)
        for (qsizetype i = 0; i + 1 < AString.size() && !AErrRepetitions; ++i)
            AErrRepetitions = AString.indexOf(AString[i], i + 1) >= 0;
    AErrTropCourt = AString.size() < ANbCaracteresMin;

    Integer comptes[5] = {};
    if (!AObligatoires.EstVide())
        for (QChar c : AString) {
            bool classe = false;
            for (TypePwdChar t : Types)
                if (DansVerification(t, c)) {
                    ++comptes[int(t)];
                    classe = true;
                }
            if (!classe)
                ++comptes[int(TypePwdChar::tcSpe)];
        }
    for (TypePwdChar t : Types) {
        const Integer n = comptes[int(t)];
        const Integer limite = AOccurencesMin[std::size_t(t)];
        if ((n == 0 && AObligatoires.Contient(t)) || (limite != -1 && n > limite))
            AErrTypesManquants.Inclure(t);
    }

    const QString minuscules = MinusculesLocale(AString);
    for (const QString& interdite : AChainesInterdites)
        if (MinusculesLocale(interdite) == minuscules) {
            AErrChaines = true;
            break;
        }
    return AErrTypesManquants.EstVide() && !AErrTropCourt && !AErrRepetitions && !AErrChaines;
}
