#pragma once
// A telephone number as every screen, list, import and letter keeps it: the
// country calling code and the national number, each as digits only.

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"

#include <QString>

namespace RS_Type_Telephone {
CV_RESOURCESTRING(Type_Telephone, SIndicatifPortableModifie,
                  "L'indicatif du téléphone portable a été modifié.\r\nIl n'était pas compatible avec le n° de "
                  "téléphone.")
CV_RESOURCESTRING(Type_Telephone, SIndicatifVide,
                  "L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (%s) sera utilisé.")
} // namespace RS_Type_Telephone

CV_ENUM(TypeGenreTelephone, TGTFixe, TGTMobile, TGTBureau, TGTFax)
using TypeGenresTelephones = TEnsemble<TypeGenreTelephone>;

inline constexpr const char16_t* CMasqueNumeroTelephone = u"!99 99 99 99 99 99;0;\u2013";
inline constexpr const char16_t* CMasqueIndicatifTelephone = u"!\\+\\ 999;0; ";
inline constexpr const char16_t* CFormatIndicatifTelephone = u"(%s)";
inline constexpr int CLongueurMaxNumeroTelephone = 12;

struct TypeTelephone
{
    TypeTelephone() = default;
    TypeTelephone(const QString& AInd, const QString& ANum);

    // Digits only, in order.
    static QString ChiffresSeulement(const QString& ATexte);

    QString GetNumero() const { return FNumero; }
    // Keeps the digits, and only the last twelve of a longer number.
    void SetNumero(const QString& AValeur);
    QString GetIndicatif() const { return FIndicatif; }
    void SetIndicatif(const QString& AValeur);

    QString NumeroFormate() const;
    QString IndicatifFormate() const;
    // A number that is not empty and not all zeros; the calling code does not
    // count.
    bool EstValide() const;

    // Equal numbers, and equal calling codes unless either is missing.
    bool operator==(const TypeTelephone& AAutre) const;
    bool operator!=(const TypeTelephone& AAutre) const { return !(*this == AAutre); }

    // The international form used to send an SMS; the texts are taken as
    // they are.
    static QString NumeroTelephoneFormatePourSMS(const QString& ATelIndicatif, const QString& ATelNumero);

    // The telephone with a calling code that fits its number: overseas
    // mobile prefixes, and the default code for a missing one.
    static TypeTelephone CorrigerIndicatif(const TypeTelephone& ATelephone, const QString& AIndicatifParDefaut);
    static TypeTelephone CorrigerIndicatifAvecMessage(const TypeTelephone& ATelephone,
                                                      const QString& AIndicatifParDefaut, QString& AMessage);

private:
    friend PTypeInfo cv_TypeInfoDe(TypeTelephone*);
    QString FIndicatif;
    QString FNumero;
};
CV_ENREGISTREMENT(TypeTelephone, FIndicatif, FNumero)
