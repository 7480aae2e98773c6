#include "compat/win/ObjRegistre.h"

#include "compat/rtl/Format.h"
#include "compat/win/Registre.h"
#include "compat/win/VCLRegis.h"

namespace {
constexpr qsizetype cTailleMax = 16383; // bytes of UTF-16

bool TropLong(const QString& ATexte)
{
    return ATexte.size() * 2 > cTailleMax;
}
} // namespace

namespace ObjRegistre {

void TRegistre::Echec(const QString& AMessage)
{
    fWasError = true;
    fErrorMessage = AMessage;
}

QString TRegistre::LireUserClef(const QString& Path, const QString& Key)
{
    fWasError = false;
    TRegistry registre;
    registre.RootKey = HKEY_CURRENT_USER;
    if (TropLong(Path) || !registre.OpenKeyReadOnly(Path)) {
        Echec(Format(RS_Registre::SEchecOpenKey.Texte(), {Path}));
        return QString();
    }
    if (TropLong(Key) || !registre.ValueExists(Key) || TropLong(registre.ReadString(Key))) {
        Echec(Format(RS_Registre::SValeurIntrouvable.Texte(), {Key, Path}));
        return QString();
    }
    const QString texte = registre.ReadString(Key);
    const qsizetype zero = texte.indexOf(QChar(0));
    return zero < 0 ? texte : texte.left(zero);
}

void TRegistre::EcrireUserClef(const QString& Path, const QString& Key, const QString& Value)
{
    fWasError = false;
    if (TropLong(Path) || PreparerEcritureRegistre(HKEY_CURRENT_USER) != 0) {
        Echec(Format(RS_Registre::SEchecCreateKey.Texte(), {Path}));
        return;
    }
    if (TropLong(Key) || TropLong(Value) || EcrireValeurRegistre(HKEY_CURRENT_USER, Path, Key, Value) != 0)
        Echec(Format(RS_Registre::SEchecEcriture.Texte(), {Path, Key}));
}

} // namespace ObjRegistre
