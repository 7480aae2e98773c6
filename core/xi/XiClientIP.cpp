#include "core/xi/XiClientIP.h"

#include "core/containers/Listes.h"

void TXiClientIP::Initialiser()
{
    TXi<TypeClientIP>::Initialiser();
    // Not unique: a repeated identifier from the network must not stop a
    // client from being kept.
    FIndexConnexion = CreerIndex(false, {QStringLiteral("IdentConnexion")});
    FIndexConnexionServeur = CreerIndex(false, {QStringLiteral("IdentConnexionServeur"), QStringLiteral("IdentConnexion")});
    FIndexParent = CreerIndex(false, {QStringLiteral("IdentConnexionParent"), QStringLiteral("IdentConnexion")});
}

Cardinal TXiClientIP::NumeroDeIdentConnexion(Integer AIdentConnexion)
{
    TypeClientIP cle;
    cle.IdentConnexion = AIdentConnexion;
    return FIndexConnexion->ChercherNumero(cle, 0);
}

bool TXiClientIP::LireParIdentConnexion(Integer AIdentConnexion, Cardinal& ANumero, TypeClientIP& AClient)
{
    ANumero = NumeroDeIdentConnexion(AIdentConnexion);
    return TryLire(ANumero, AClient);
}

bool TXiClientIP::LireParIdentConnexionServeur(Integer AIdentConnexionServeur, Cardinal& ANumero, TypeClientIP& AClient)
{
    ViderFenetre(&AClient);
    AClient.IdentConnexionServeur = AIdentConnexionServeur;
    ANumero = FIndexConnexionServeur->ChercherEtLire(AClient, 1);
    return ANumero != 0;
}

TCardinalDynArray TXiClientIP::NumerosConnexionsFilles(Integer AIdentConnexionParent)
{
    TypeClientIP cle;
    cle.IdentConnexionParent = AIdentConnexionParent;
    TypeListeCardinal filles;
    for (TArticle<TypeClientIP>* a : FIndexParent->GetArticles(cle, 1))
        if (a->Enr().IdentConnexion != a->Enr().IdentConnexionParent)
            filles.Append(a->FNumero);
    return filles.Items();
}
