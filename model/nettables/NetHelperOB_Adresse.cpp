#include "model/nettables/NetHelperOB_Adresse.h"

#include "model/nettables/ConversionsReferencesNet.h"
#include "model/TableOB_Lieu.h"
#include "model/TableOB_Pays.h"
#include "model/TableOB_Province.h"

namespace {

template <class T>
T* Table(TNetXi* ANetTable)
{
    TBaseXi* xi = ANetTable->NetBase()->BaseXi();
    return xi ? xi->GetTable<T>() : nullptr;
}

template <class T>
Cardinal Numero(TNetXi* ANetTable, Cardinal AIdent, Ref<IResultat>& AResultat)
{
    return NumeroArticleDepuisIdent(Table<T>(ANetTable), AIdent, true, ANetTable->Xi(), AResultat, true, 0);
}

template <class T>
Cardinal Ident(TNetXi* ANetTable, Cardinal ANumero, Ref<IResultat>& AResultat)
{
    return IdentDepuisNumeroArticle(Table<T>(ANetTable), ANumero, true, ANetTable->Xi(), AResultat, true, 0);
}

} // namespace

void NetAdresseEnAdresse(TNetXi* ANetTable, const TypeNetAdresse& ANet, TypeAdresse& AAdresse, Ref<IResultat>& AResultat)
{
    AAdresse.Adresse1 = ANet.Adresse1;
    AAdresse.Adresse2 = ANet.Adresse2;
    AAdresse.Adresse3 = ANet.Adresse3;
    AAdresse.Adresse4 = ANet.Adresse4;
    AAdresse.CodePostal = ANet.CodePostal;
    AAdresse.Ville = Numero<TXiLieu>(ANetTable, ANet.IdentLieu, AResultat);
    AAdresse.NumeroPays = Numero<TXiPays>(ANetTable, ANet.IdentPays, AResultat);
    AAdresse.NumeroProvince = Numero<TXiProvince>(ANetTable, ANet.IdentProvince, AResultat);
}

void AdresseEnNetAdresse(TNetXi* ANetTable, const TypeAdresse& AAdresse, TypeNetAdresse& ANet, Ref<IResultat>& AResultat)
{
    ANet.Adresse1 = AAdresse.Adresse1;
    ANet.Adresse2 = AAdresse.Adresse2;
    ANet.Adresse3 = AAdresse.Adresse3;
    ANet.Adresse4 = AAdresse.Adresse4;
    ANet.CodePostal = AAdresse.CodePostal;
    ANet.IdentLieu = Ident<TXiLieu>(ANetTable, AAdresse.Ville, AResultat);
    ANet.IdentPays = Ident<TXiPays>(ANetTable, AAdresse.NumeroPays, AResultat);
    ANet.IdentProvince = Ident<TXiProvince>(ANetTable, AAdresse.NumeroProvince, AResultat);
}
