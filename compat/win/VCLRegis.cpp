#include "compat/win/VCLRegis.h"

#include "compat/rtl/Format.h"
#include "compat/rtl/SysUtils.h"
#include "compat/win/Registre.h"

#include <cerrno>

namespace {

constexpr qsizetype cTailleLectureMax = 255; // bytes of UTF-16

TRacineRegistre Ruche(bool AMachine)
{
    return AMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// "d/m/y[ h:m[:s]]", day first, with the user's separators; 0 for a text
// that is not a date.
double LireDateSauvegarde(const QString& ATexte)
{
    const TFormatSettings& reglages = FormatSettings();
    const QString texte = ATexte.trimmed();
    const qsizetype blanc = texte.indexOf(u' ');
    const QStringList date = texte.left(blanc < 0 ? texte.size() : blanc).split(reglages.DateSeparator);
    const QStringList heure = blanc < 0 ? QStringList() : texte.mid(blanc + 1).trimmed().split(reglages.TimeSeparator);
    if (date.size() != 3 || heure.size() > 3)
        return 0;
    Integer j = 0, m = 0, a = 0;
    if (!TryStrToInt(date[0], j) || !TryStrToInt(date[1], m) || !TryStrToInt(date[2], a) || j < 0 || m < 0 || a < 0 ||
        a > 9999 || m > 12 || j > 31)
        return 0;
    if (a < 100)
        a += 2000;
    TDateTime d;
    if (!TryEncodeDate(Word(a), Word(m), Word(j), d))
        return 0;
    Integer hms[3] = {0, 0, 0};
    for (qsizetype i = 0; i < heure.size(); ++i)
        if (!TryStrToInt(heure[i], hms[i]) || hms[i] < 0 || hms[i] > 0xFFFF)
            return 0;
    TDateTime t;
    if (!TryEncodeTime(Word(hms[0]), Word(hms[1]), Word(hms[2]), 0, t))
        return 0;
    return d.Valeur() + t.Valeur();
}

} // namespace

QString TexteDateSauvegarde(TDateTime ADate)
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), ADate);
}

namespace VCLRegis {

void TRegistre::Echec(const QString& AMessage)
{
    FErreur = true;
    FMessageErreur = AMessage;
}

void TRegistre::Reussite()
{
    FErreur = false;
    FMessageErreur.clear();
}

QString TRegistre::LireChaine(bool AMachine, const QString& AValeur, const QString& ADefaut)
{
    Reussite();
    TRegistry registre;
    registre.RootKey = Ruche(AMachine);
    if (!registre.OpenKeyReadOnly(Racine)) {
        Echec(Format(RS_Registre::SEchecOuvertureCle.Texte(), {Racine, ENOENT}));
        return ADefaut;
    }
    if (!registre.ValueExists(AValeur)) {
        Echec(Format(RS_Registre::SEchecLectureChaine.Texte(), {Racine, AValeur, ENOENT}));
        return ADefaut;
    }
    const QString texte = registre.ReadString(AValeur);
    if (texte.size() * 2 > cTailleLectureMax) {
        Echec(Format(RS_Registre::SEchecLectureChaine.Texte(), {Racine, AValeur, EOVERFLOW}));
        return ADefaut;
    }
    const qsizetype zero = texte.indexOf(QChar(0));
    return zero < 0 ? texte : texte.left(zero);
}

Integer TRegistre::LireEntier(bool AMachine, const QString& AValeur, Integer ADefaut)
{
    Reussite();
    TRegistry registre;
    registre.RootKey = Ruche(AMachine);
    if (!registre.OpenKeyReadOnly(Racine)) {
        Echec(Format(RS_Registre::SEchecOuvertureCle.Texte(), {Racine, ENOENT}));
        return ADefaut;
    }
    Integer valeur = 0;
    if (!registre.ValueExists(AValeur) || !TryStrToInt(registre.ReadString(AValeur), valeur)) {
        Echec(Format(RS_Registre::SValeurIntrouvable.Texte(), {AValeur, Racine}));
        return ADefaut;
    }
    return valeur;
}

void TRegistre::Ecrire(bool AMachine, const QString& AValeur, const QString& ATexte, bool AEstTexte)
{
    Reussite();
    if (const int e = PreparerEcritureRegistre(Ruche(AMachine))) {
        Echec(Format(RS_Registre::SEchecCreationCle.Texte(), {Racine, e}));
        return;
    }
    // A text this object could not read back is not written.
    if ((AEstTexte && ATexte.size() * 2 > cTailleLectureMax) || EcrireValeurRegistre(Ruche(AMachine), Racine, AValeur, ATexte) != 0)
        Echec(Format(RS_Registre::SEchecEcriture.Texte(), {Racine, AValeur}));
}

QString TRegistre::LireChaineMachine(const QString& AValeur, const QString& ADefaut, Integer)
{
    return LireChaine(true, AValeur, ADefaut);
}

Integer TRegistre::LireEntierMachine(const QString& AValeur, Integer ADefaut, Integer)
{
    return LireEntier(true, AValeur, ADefaut);
}

void TRegistre::EcrireChaineMachine(const QString& AValeur, const QString& ATexte, Integer)
{
    Ecrire(true, AValeur, ATexte, true);
}

void TRegistre::EcrireEntierMachine(const QString& AValeur, Integer AEntier, Integer)
{
    Ecrire(true, AValeur, QString::number(AEntier), false);
}

QString TRegistre::LireChaineUtilisateur(const QString& AValeur, const QString& ADefaut, Integer)
{
    return LireChaine(false, AValeur, ADefaut);
}

Integer TRegistre::LireEntierUtilisateur(const QString& AValeur, Integer ADefaut, Integer)
{
    return LireEntier(false, AValeur, ADefaut);
}

void TRegistre::EcrireChaineUtilisateur(const QString& AValeur, const QString& ATexte, Integer)
{
    Ecrire(false, AValeur, ATexte, true);
}

void TRegistre::EcrireEntierUtilisateur(const QString& AValeur, Integer AEntier, Integer)
{
    Ecrire(false, AValeur, QString::number(AEntier), false);
}

bool TRegistre::MachinePlusRecente(const QString& AValeur)
{
    const QString parDefaut = QStringLiteral("5/2/2007 00:00:00");
    const double utilisateur = LireDateSauvegarde(LireChaineUtilisateur(AValeur, parDefaut));
    const double machine = LireDateSauvegarde(LireChaineMachine(AValeur, parDefaut));
    return utilisateur <= machine;
}

QString TRegistre::LireChaineSynchronisee(const QString& AValeur, const QString& ADefaut, Integer ASens)
{
    switch (ASens) {
    case 0: return LireChaineUtilisateur(AValeur, LireChaineMachine(AValeur, ADefaut));
    case 1: return LireChaineMachine(AValeur, LireChaineUtilisateur(AValeur, ADefaut));
    default: return ADefaut;
    }
}

Integer TRegistre::LireEntierSynchronise(const QString& AValeur, Integer ADefaut, Integer ASens)
{
    switch (ASens) {
    case 0: return LireEntierUtilisateur(AValeur, LireEntierMachine(AValeur, ADefaut));
    case 1: return LireEntierMachine(AValeur, LireEntierUtilisateur(AValeur, ADefaut));
    default: return ADefaut;
    }
}

void TRegistre::EcrireChaineDeuxRuches(const QString& AValeur, const QString& ATexte)
{
    EcrireChaineUtilisateur(AValeur, ATexte);
    EcrireChaineMachine(AValeur, ATexte);
}

void TRegistre::EcrireEntierDeuxRuches(const QString& AValeur, Integer AEntier)
{
    EcrireEntierUtilisateur(AValeur, AEntier);
    EcrireEntierMachine(AValeur, AEntier);
}

} // namespace VCLRegis
