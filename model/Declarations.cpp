#include "model/Declarations.h"

#include "compat/nls/Nls.h"
#include "core/serialization/DescripteursChamps.h"

#include <cstring>

TypeDomaine LireParametreDomaine(const TDictionnaireParametres* AParametres, const QString& ANom)
{
    const Ref<ICustomParametre> parametre = AParametres->GetParametre(ANom);
    if (!parametre)
        AParametres->GetBooleen(ANom); // raises the dictionary's error for an absent name
    return parametre.Comme<IParametreDomaine>()->GetValeur();
}

// ---------------------------------------------------------------------------

Integer ConvertirEnEntier(PTypeInfo AType, const void* AValeur)
{
    if (AType && AType->Kind == tkEnumeration) {
        const Int64 ordinal = *static_cast<const quint8*>(AValeur);
        if (ordinal < AType->MinValue || ordinal > AType->MaxValue)
            throw ERangeError(QString(RS_Declarations::SValeurHorsLimites));
        return Integer(ordinal);
    }
    if (AType && AType->Kind == tkSet && AType->TailleDelphi <= 4) {
        quint32 octets = 0;
        std::memcpy(&octets, AValeur, std::size_t(AType->TailleDelphi));
        return Integer(octets);
    }
    throw EConvertError(QString(RS_Declarations::SPasEnumereNiEnsemble));
}

PTypeInfo cv_detail::CreerInfoTableauFixe(PTypeInfo AElement, int ANombre, PTypeInfo AIndice,
                                          TOperationsValeur AOperations, int ATailleCpp)
{
    auto* info = new TTypeInfo;
    info->Kind = tkArray;
    info->ElemType = AElement;
    info->NbElements = ANombre;
    info->IndexType = AIndice;
    info->Nom = AIndice ? QStringLiteral("array[%1] of %2").arg(AIndice->Nom, AElement->Nom)
                        : QStringLiteral("array[0..%1] of %2").arg(ANombre - 1).arg(AElement->Nom);
    info->TailleDelphi = AElement->TailleDelphi * ANombre;
    info->AlignementDelphi = AElement->AlignementDelphi;
    info->TailleCpp = ATailleCpp;
    info->Operations = AOperations;
    return info;
}

// ---------------------------------------------------------------------------

void TListeTextesNumeros::Clear()
{
    FTextes.clear();
    FNumeros.clear();
}

void TListeTextesNumeros::SetCapacity(Integer ACapacite)
{
    FTextes.reserve(ACapacite);
    FNumeros.reserve(ACapacite);
}

Integer TListeTextesNumeros::AddObject(const QString& ATexte, Cardinal ANumero)
{
    FTextes.append(ATexte);
    FNumeros.append(ANumero);
    return Integer(FTextes.size()) - 1;
}

Integer TListeTextesNumeros::IndexOf(const QString& ATexte) const
{
    for (Integer i = 0; i < Integer(FTextes.size()); ++i)
        if (CompareStringLocale(FTextes.at(i), ATexte, NORM_IGNORECASE) == CSTR_EQUAL)
            return i;
    return -1;
}

// ---------------------------------------------------------------------------

TObject* TObjetsDeclares::Objet(TClass AClasse) const
{
    TObject* objet = FObjets.value(AClasse);
    if (!objet)
        throw Exception(QStringLiteral("Aucun objet de la classe %1 n'a été créé").arg(AClasse->Nom));
    return objet;
}

// ---------------------------------------------------------------------------

void DeclarerComparateurChamp(TInfosChamps* AInfos, const QString& AChamp, TComparateur_ AComparateur)
{
    TInfoChamp* champ = TInfosChamps::GetInfoChamp(AInfos, AChamp);
    if (!champ)
        throw EExceptionErreurCreationIndex(RS_DescripteursChamps::SChampInexistant, {AChamp});
    champ->FComparateur = AComparateur;
}
