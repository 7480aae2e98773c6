#pragma once
// A small doubly linked list of raw nodes addressed by positions from 1,
// for the owner-drawn list's internal chains. Payloads belong to the caller.

#include "compat/rtl/System.h"

struct TNoeud
{
    void* Donnee = nullptr;
    TNoeud* Suivant = nullptr;
    TNoeud* Precedent = nullptr;
};

struct TListeNoeuds
{
    TNoeud* Premier = nullptr;
    TNoeud* Dernier = nullptr;
};

TListeNoeuds* CreerListeNoeuds();
// Frees every node and the header, and clears the variable.
void DetruireListeNoeuds(TListeNoeuds*& AListe);
TNoeud* CreerNoeud();
// Detaches the node when the list holds it, then frees it.
void LibererNoeud(TNoeud* ANoeud, TListeNoeuds* AListe);
bool ContientNoeud(const TNoeud* ANoeud, const TListeNoeuds* AListe);
// Only when the list holds the node: a node of another list stays where it is.
void DetacherNoeud(TNoeud* ANoeud, TListeNoeuds* AListe);
// Before the node at APosition; appended past the end. A position below 1
// on a non-empty list raises EListError.
void InsererNoeud(TNoeud* ANoeud, Integer APosition, TListeNoeuds* AListe);
// The node at the position, detached; nullptr past the end.
TNoeud* ExtraireNoeud(Integer APosition, TListeNoeuds* AListe);
// From 1; 0 when the list does not hold the node.
Integer PositionNoeud(const TNoeud* ANoeud, const TListeNoeuds* AListe);
TNoeud* NoeudALaPosition(Integer APosition, const TListeNoeuds* AListe);
Integer NombreNoeuds(const TListeNoeuds* AListe);
