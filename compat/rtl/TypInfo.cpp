#include "compat/rtl/TypInfo.h"

#include "compat/rtl/Sets.h"

#include <algorithm>

QString NomTypeKind(TTypeKind kind)
{
    static const char* const noms[] = {"tkUnknown", "tkInteger", "tkChar", "tkEnumeration", "tkFloat", "tkString",
                                       "tkSet", "tkClass", "tkMethod", "tkWChar", "tkLString", "tkWString",
                                       "tkVariant", "tkArray", "tkRecord", "tkInterface", "tkInt64", "tkDynArray",
                                       "tkUString", "tkClassRef", "tkPointer", "tkProcedure"};
    const int i = int(kind);
    return i < int(std::size(noms)) ? QString::fromLatin1(noms[i]) : QStringLiteral("tkUnknown");
}

QString TTypeInfo::NomValeur(Int64 valeur) const
{
    if (valeur < MinValue || valeur > MaxValue)
        return {};
    const Int64 i = valeur - MinValue;
    return i < NomsValeurs.size() ? NomsValeurs[int(i)] : QString();
}

int TTypeInfo::ValeurDeNom(const QString& nom) const
{
    for (int i = 0; i < NomsValeurs.size(); ++i)
        if (NomsValeurs[i].compare(nom, Qt::CaseInsensitive) == 0)
            return int(MinValue) + i;
    return -1;
}

int TTypeInfo::TailleEnsemble() const
{
    return TailleEnsembleDelphi(int(MinValue), int(MaxValue));
}

void CalculerDispositionDelphi(TTypeInfo& info, bool packed)
{
    int position = 0;
    int alignement = 1;
    for (TChampEnregistrement& champ : info.Champs) {
        const int taille = champ.Type ? champ.Type->TailleDelphi : 0;
        const int a = packed ? 1 : std::max(1, champ.Type ? champ.Type->AlignementDelphi : 1);
        position = (position + a - 1) / a * a;
        champ.OffsetDelphi = position;
        position += taille;
        alignement = std::max(alignement, a);
    }
    info.AlignementDelphi = alignement;
    info.TailleDelphi = (position + alignement - 1) / alignement * alignement;
}

namespace cv_detail {

QStringList DecouperNomsEnum(const char* liste)
{
    QStringList noms;
    for (const QString& n : QString::fromLatin1(liste).split(u','))
        noms << n.trimmed();
    return noms;
}

PTypeInfo CreerInfoEnum(const char* nom, const char* valeurs, int taille, TOperationsValeur ops)
{
    auto* info = new TTypeInfo;
    info->Kind = tkEnumeration;
    info->Nom = QString::fromLatin1(nom);
    info->NomsValeurs = DecouperNomsEnum(valeurs);
    info->MinValue = 0;
    info->MaxValue = info->NomsValeurs.size() - 1;
    info->OrdType = taille == 1 ? otUByte : taille == 2 ? otUWord : otULong;
    info->TailleDelphi = taille;
    info->AlignementDelphi = taille;
    info->TailleCpp = std::size_t(taille);
    info->Operations = ops;
    return info;
}

PTypeInfo FinaliserInfoEnregistrement(TTypeInfo* info)
{
    CalculerDispositionDelphi(*info);
    return info;
}

PTypeInfo CreerInfoIntervalle(int min, int max)
{
    auto* info = new TTypeInfo;
    info->Kind = tkInteger;
    info->Nom = QStringLiteral("%1..%2").arg(min).arg(max);
    info->MinValue = min;
    info->MaxValue = max;
    info->OrdType = otUByte;
    info->TailleDelphi = 1;
    info->TailleCpp = 1;
    return info;
}

PTypeInfo CreerInfoEnsemble(PTypeInfo base, int tailleCpp)
{
    auto* info = new TTypeInfo;
    info->Kind = tkSet;
    info->Nom = QStringLiteral("set of ") + base->Nom;
    info->CompType = base;
    info->TailleDelphi = base->TailleEnsemble();
    info->AlignementDelphi = info->TailleDelphi >= 8 ? 8 : info->TailleDelphi >= 4 ? 4 : info->TailleDelphi >= 2 ? 2 : 1;
    info->TailleCpp = std::size_t(tailleCpp);
    return info;
}

} // namespace cv_detail

namespace {
template <class T>
PTypeInfo InfoSimple(TTypeKind kind, const char* nom, int taille)
{
    auto* info = new TTypeInfo;
    info->Kind = kind;
    info->Nom = QString::fromLatin1(nom);
    info->TailleDelphi = taille;
    info->AlignementDelphi = taille;
    info->TailleCpp = sizeof(T);
    info->Operations = cv_detail::OperationsDe<T>();
    return info;
}
} // namespace

PTypeInfo TTypeInfoDe<bool>::Get()
{
    static PTypeInfo info = [] {
        auto* i = const_cast<TTypeInfo*>(cv_detail::CreerInfoOrdinal<bool>(tkEnumeration, "Boolean", otUByte, 0, 1, 1));
        i->NomsValeurs = {QStringLiteral("False"), QStringLiteral("True")};
        return i;
    }();
    return info;
}

PTypeInfo TTypeInfoDe<double>::Get()
{
    static PTypeInfo info = [] {
        auto* i = const_cast<TTypeInfo*>(InfoSimple<double>(tkFloat, "Double", 8));
        i->FloatType = ftDouble;
        return i;
    }();
    return info;
}

PTypeInfo TTypeInfoDe<float>::Get()
{
    static PTypeInfo info = [] {
        auto* i = const_cast<TTypeInfo*>(InfoSimple<float>(tkFloat, "Single", 4));
        i->FloatType = ftSingle;
        return i;
    }();
    return info;
}

PTypeInfo TTypeInfoDe<QString>::Get()
{
    static PTypeInfo info = InfoSimple<QString>(tkUString, "string", 8);
    return info;
}

PTypeInfo TTypeInfoDe<QByteArray>::Get()
{
    static PTypeInfo info = [] {
        auto* i = const_cast<TTypeInfo*>(InfoSimple<QByteArray>(tkDynArray, "TBytes", 8));
        i->ElemType = TypeInfo<quint8>();
        i->OperationsTableau = cv_detail::OperationsTableauDe<QByteArray>();
        return i;
    }();
    return info;
}

PTypeInfo TTypeInfoDe<TGUID>::Get()
{
    static PTypeInfo info = [] {
        auto* i = const_cast<TTypeInfo*>(InfoSimple<TGUID>(tkRecord, "TGUID", 16));
        i->AlignementDelphi = 4;
        return i;
    }();
    return info;
}
